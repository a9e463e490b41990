// The registry reader and the edit on whole files as real Wine wrote them
// (its seeds are the files of tests/data/wine): slower for each input, and
// the check that the written file keeps every line of a full prefix's file.

#include "wine_registry_edit_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tintora::fuzz::checkValueSetInFile(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
