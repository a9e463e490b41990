// The registry reader and the edit on small texts, in memory: short inputs
// (scripts/fuzz.sh bounds their length) reach the corners of the key, value
// and line syntax many times faster than whole files do.

#include "wine_registry_edit_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tintora::fuzz::checkValueSetInFile(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
