#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

// A format as the command line names it, with the shape of its text as the
// usage's sentence over the list says it.
struct ColourFormatName {
    std::string_view name;  // "long-hex"
    std::string_view shape; // "rgb(r, g, b)"; the worded ones are texts to translate
    ColourFormat format;
};

// Every format, the default (html) first: the one list that the parser, the
// usage and the rejection message read.
std::span<const ColourFormatName> colourFormatNames();

// The format of a name as the command line takes it; nothing for any other
// name (the names are lower case, and compared as they are).
std::optional<ColourFormat> colourFormatNamed(std::string_view name);

// A colour in 0..16777215 (red in the low byte) in the given form.
std::string formatColour(std::int32_t longColour, ColourFormat format);

} // namespace tintora
