#pragma once

#include "platform/registry/wine_registry_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tintora::platform::wine_file_lines {

// What Wine sees of a line: up to a NUL byte, as it reads C strings.
std::string_view visibleLine(const WineRegistryFile& file, std::size_t index);

// How many lines the value whose line is at index takes, and its name; nothing
// when Wine makes no value of the line. The line is its visible part and
// start the place of its first character that is not blank.
std::optional<std::size_t> valueLineCount(const WineRegistryFile& file, std::size_t index,
                                          std::string_view line, std::size_t start,
                                          std::u16string& name);

} // namespace tintora::platform::wine_file_lines
