#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tintora {

// The component that a red or blue box's text gives, or nothing when the text
// is no number. Components stay within 0..255: a number above 255 counts as
// 255 and a negative one as 0, also when it lies beyond 16 bits ("1e5").
std::optional<std::int16_t> ComponentFromText(std::string_view text);

// A component limited to 0..255.
std::int16_t LimitedComponent(std::int32_t value);

} // namespace tintora
