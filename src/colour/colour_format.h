#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintora {

// The text forms a picked colour can be printed in.
enum class ColourFormat {
    Html,    // "#RRGGBB", as the code box shows it
    Hex,     // "rrggbb", lower case, no "#"
    Rgb,     // "rgb(r, g, b)"
    Hsl,     // "hsl(h, s%, l%)", each rounded half up, a hue of 360 written as 0
    Long,    // the decimal long value
    LongHex, // the long value's upper-case hexadecimal form
};

// The format of a name as the command line takes it ("html", "hex", "rgb",
// "hsl", "long", "long-hex"); nothing for any other name.
std::optional<ColourFormat> colourFormatNamed(std::string_view name);

// A colour in 0..16777215 (red in the low byte) in the given form.
std::string formatColour(std::int32_t longColour, ColourFormat format);

} // namespace tintora
