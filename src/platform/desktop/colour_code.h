#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora::platform {

// The "#rrggbb" form the desktops' colour settings take, of a long value's low
// three bytes (StoredColour). The main window hands the desktop the colour its
// swatch shows (ShownColour), which is always in range.
std::string colourCodeOf(std::int32_t longColour);

// Whether a text is exactly "#" and six hexadecimal digits. Every colour is
// checked with it before it goes into a setting, a command or a script.
bool isColourCode(std::string_view text);

// The colour's channels as fractions 0..1, for settings that store them so.
struct ColourFractions {
    double red;
    double green;
    double blue;
};
ColourFractions fractionsOf(std::string_view colourCode);

} // namespace tintora::platform
