/*
 * Converts colours from long values to "#rrggbb" text and from that text to channel fractions,
 * with a check that guards the digit reading.
 */
#include "platform/desktop/colour_code.h"

#include "platform/api/hex_digit.h"
#include "platform/api/long_colour_rgb.h"

#include <algorithm>

#include <QColor>

namespace tintora::platform {
namespace {

bool isHexDigit(char c) {
    return hexDigitValue(c) >= 0;
}

// Reads two digits as one byte: "80" gives 8 * 16 + 0 = 128, and 128 / 255.0 is about 0.502.
double channel(std::string_view code, std::size_t at) {
    return (hexDigitValue(code[at]) * 16 + hexDigitValue(code[at + 1])) / 255.0;
}

} // namespace

std::string colourCodeOf(std::int32_t longColour) {
    return QColor::fromRgb(rgbOfLong(longColour)).name(QColor::HexRgb).toStdString();
}

bool isColourCode(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), isHexDigit);
}

ColourFractions fractionsOf(std::string_view colourCode) {
    if (!isColourCode(colourCode)) {
        // Malformed text yields black, not an error.
        return {0, 0, 0};
    }
    return {channel(colourCode, 1), channel(colourCode, 3), channel(colourCode, 5)};
}

} // namespace tintora::platform
