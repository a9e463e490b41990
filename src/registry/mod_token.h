#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora::modToken {

// The index-th piece (from 1) of text cut at separator; the empty text for
// every index out of range.
std::string GetListItem(std::string_view text, std::int16_t index, std::string_view separator);

} // namespace tintora::modToken
