#pragma once

#include <cstdint>

namespace tintora::platform {

// The interfaces carry colours as long values: red in the low byte, green in
// the next and blue in the third, that is red + 256 * green + 65536 * blue.
// Toolkits keep an opaque colour as the word 0xAARRGGBB. These two convert,
// and every conversion to or from a toolkit colour rests on them.
//
// Only the low three bytes of a long value are colour, so a value outside
// 0..16777215 (a point read outside a picture, a stored messenger colour)
// shows those: -1 gives white, 16777216 black.
constexpr std::uint32_t rgbOfLong(std::int32_t longColour) {
    const auto bytes = static_cast<std::uint32_t>(longColour);
    const std::uint32_t red = bytes & 0xFFu;
    const std::uint32_t green = (bytes >> 8) & 0xFFu;
    const std::uint32_t blue = (bytes >> 16) & 0xFFu;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// The alpha byte is no part of a long value and is dropped.
constexpr std::int32_t longOfRgb(std::uint32_t rgb) {
    const std::uint32_t red = (rgb >> 16) & 0xFFu;
    const std::uint32_t green = (rgb >> 8) & 0xFFu;
    const std::uint32_t blue = rgb & 0xFFu;
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

} // namespace tintora::platform
