#pragma once

#include <string_view>
#include <vector>

namespace tintora::utf8 {

// The characters of a UTF-8 text, one view each. A byte that starts no valid
// sequence counts as a character of its own, so no byte is ever lost.
std::vector<std::string_view> characters(std::string_view text);

} // namespace tintora::utf8
