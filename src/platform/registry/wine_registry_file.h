#pragma once

#include "platform/registry/registry_tree.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::platform {

// One line of a registry file: where it starts, its length without its line
// end, and the length of that end (0 for a last line without one, 1 for LF,
// 2 for CR LF).
struct FileLine {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::size_t endLength = 0;
};

// A Wine registry file read the way Wine reads it, with every line kept so
// that an edit can leave all other lines as they were.
struct WineRegistryFile {
    std::string bytes;
    std::vector<FileLine> lines;
    // Empty when Wine would load the file; otherwise why it would reject it whole.
    std::string rejection;
    std::optional<std::string> arch; // the "#arch=" option
    RegistryTreeKey root;

    bool accepted() const { return rejection.empty(); }
    std::string_view line(std::size_t index) const;        // without its line end
    std::string_view lineWithEnd(std::size_t index) const; // with it
};

// Reads the text of a registry file. expectedArch, when given, is the
// architecture of the prefix (from its system.reg) that the file must match.
WineRegistryFile parseWineRegistry(std::string bytes,
                                   std::optional<std::string> expectedArch = std::nullopt);

// The "#arch=" option of a file's first lines, if any (read from the text up
// to its first key).
std::optional<std::string> readArchOption(std::string_view bytes);

// A value's data as a registry file holds it: strings in UTF-16, the rest as
// they are. The store hands strings out as UTF-8.
bool isStringType(std::uint32_t type);
std::vector<std::byte> fileDataFromStoreData(std::uint32_t type,
                                             const std::vector<std::byte>& data);
std::vector<std::byte> storeDataFromFileData(std::uint32_t type,
                                             const std::vector<std::byte>& data);

inline constexpr std::string_view kWineRegistryFirstLine = "WINE REGISTRY Version 2";

} // namespace tintora::platform
