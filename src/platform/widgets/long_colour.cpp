/*
 * Converts between long colour values and QColor byte by byte.
 */
#include "platform/widgets/long_colour.h"

namespace tintora::platform {

QColor qColorFromLong(std::int32_t longColour) {
    // Unsigned, so the shifts bring in zeros: -1 gives 255 in each channel.
    const auto bits = static_cast<std::uint32_t>(longColour);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::int32_t longFromQColor(const QColor& colour) {
    // Colours held in another model, such as HSV, are converted first.
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

} // namespace tintora::platform
