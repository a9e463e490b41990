#pragma once

#include "platform/registry/wine_registry_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::platform {

// A key's last-write time as Wine keeps it: 100-nanosecond steps since 1601.
using FileTime = std::uint64_t;

// The line (or lines, for a long hex list) that Wine writes for a value, with
// "\n" between continuation lines and no line end after the last.
std::string formatWineValue(std::string_view name, std::uint32_t type,
                            const std::vector<std::byte>& fileData);

// The text of a file with one value set in the key at components, as Wine
// would write it: the value's own line replaced (or a new line placed in name
// order), the key's header seconds and "#time" line brought up to time, and
// every other line as it was. A key that only has sub-keys gets a block of its
// own before theirs. Nothing when the key is not in the file.
std::optional<std::string> withValueSet(const WineRegistryFile& file,
                                        const std::vector<std::string>& components,
                                        std::string_view valueName, std::uint32_t type,
                                        const std::vector<std::byte>& storeData, FileTime time);

} // namespace tintora::platform
