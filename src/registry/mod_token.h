#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::modToken {

// The index-th piece (from 1) of text cut at separator; the empty text for
// every index out of range.
std::string GetListItem(std::string_view text, std::int16_t index, std::string_view separator);

// Every piece of text cut at separator, in order: the pieces GetListItem gives
// for the indexes from 1 on, cut in one pass over the text. None when the text
// lies beyond what the cutting can count, where GetListItem gives the empty
// text for every index.
std::vector<std::string_view> GetListItems(std::string_view text, std::string_view separator);

} // namespace tintora::modToken
