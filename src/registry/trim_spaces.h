#pragma once

#include <string_view>

namespace tintora {

// The text without its leading and trailing spaces; no other blank character
// is removed.
constexpr std::string_view trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace tintora
