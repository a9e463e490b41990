/*
 * Maps any 32-bit value into 0..16777215, by clamped signed division or by a bit mask.
 */
#include "colour/shown_colour.h"

#include "colour/long_value.h"

#include <algorithm>

namespace tintora {

std::int32_t ShownColour(std::int32_t longValue) {
    // The same truncating division that splitting a long value uses.
    const auto part = [](std::int32_t quotient) {
        // The cast loses nothing: the largest quotient is 2147483647 / 65536 = 32767.
        return static_cast<std::int16_t>(std::max<std::int32_t>(0, quotient));
    };
    const std::int32_t greenAndRed = longValue % 65536;
    // For 16777216 the blue part is 256, which ComposeLong limits to 255, giving 16711680.
    return ComposeLong(part(greenAndRed % 256), part(greenAndRed / 256), part(longValue / 65536));
}

std::int32_t StoredColour(std::int32_t longValue) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(longValue) & 0xFFFFFFu);
}

} // namespace tintora
