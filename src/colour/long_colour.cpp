/*
 * Converts by way of Qt's packed RGB value; QColor::fromRgb ignores any alpha in it, so the colour
 * is opaque.
 */
#include "colour/long_colour.h"

#include "platform/api/long_colour_rgb.h"

namespace tintora {

QColor qColorFromLong(std::int32_t longColour) {
    return QColor::fromRgb(platform::rgbOfLong(longColour));
}

std::int32_t longFromQColor(const QColor& colour) {
    return platform::longOfRgb(colour.rgb());
}

} // namespace tintora
