#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tintora {

// Whether a text reads as a number: blanks at either end, an optional sign,
// decimal digits with at most one point among them, an optional exponent
// ("e" or "E", an optional sign, digits). Only ASCII digits count.
bool IsNumberText(std::string_view text);

// The number of the text rounded to a whole number, halves to the even
// neighbour; nothing when the text is no number or the value is out of range.
std::optional<std::int16_t> TextToInteger(std::string_view text);
std::optional<std::int32_t> TextToLong(std::string_view text);

} // namespace tintora
