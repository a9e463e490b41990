#include "colour/colour_format.h"

#include "colour/long_value.h"
#include "colour/shown_colour.h"
#include "platform/api/translation_marker.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tintora {

namespace {

struct Channels {
    int red;
    int green;
    int blue;
};

Channels channelsOf(std::int32_t longColour) {
    const std::int32_t shown = StoredColour(longColour);
    return {shown & 0xFF, (shown >> 8) & 0xFF, shown >> 16};
}

// numerator / denominator (both at least 0, the denominator above 0) rounded
// half up. Whole numbers keep the halves exact, where floating point would
// land just below some of them.
int roundHalfUp(long numerator, long denominator) {
    return int((2 * numerator + denominator) / (2 * denominator));
}

std::string hslText(const Channels& c) {
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    const int spread = high - low;
    const int sum = high + low;
    // Lightness (high + low) / 2 of 255, in per cent.
    const int lightness = roundHalfUp(100L * sum, 510);
    if (spread == 0)
        return "hsl(0, 0%, " + std::to_string(lightness) + "%)";
    const int saturation = roundHalfUp(100L * spread, sum <= 255 ? sum : 510 - sum);
    // The hue in degrees as 60 * sector offset + 60 * difference / spread,
    // kept as one fraction over the spread.
    long hueNumerator = 0;
    if (high == c.red)
        hueNumerator = 60L * (c.green - c.blue) + (c.green < c.blue ? 360L * spread : 0);
    else if (high == c.green)
        hueNumerator = 60L * (c.blue - c.red) + 120L * spread;
    else
        hueNumerator = 60L * (c.red - c.green) + 240L * spread;
    const int hue = roundHalfUp(hueNumerator, spread) % 360;
    return "hsl(" + std::to_string(hue) + ", " + std::to_string(saturation) + "%, " +
           std::to_string(lightness) + "%)";
}

std::string hexPairs(const Channels& c, const char* pattern) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), pattern, c.red, c.green, c.blue);
    return text.data();
}

} // namespace

std::span<const ColourFormatName> colourFormatNames() {
    static constexpr ColourFormatName kNames[] = {
        {"html", "#RRGGBB", ColourFormat::Html},
        {"hex", "rrggbb", ColourFormat::Hex},
        {"rgb", "rgb(r, g, b)", ColourFormat::Rgb},
        {"hsl", "hsl(h, s%, l%)", ColourFormat::Hsl},
        //: The shape of the format "long" in the help of --format.
        {"long", TINTORA_TRANSLATE_NOOP("CommandLine", "the decimal long value"),
         ColourFormat::Long},
        //: The shape of the format "long-hex" in the help of --format, after that of "long".
        {"long-hex", TINTORA_TRANSLATE_NOOP("CommandLine", "its hex form"), ColourFormat::LongHex},
    };
    return kNames;
}

std::optional<ColourFormat> colourFormatNamed(std::string_view name) {
    for (const ColourFormatName& known : colourFormatNames())
        if (name == known.name)
            return known.format;
    return std::nullopt;
}

std::string formatColour(std::int32_t longColour, ColourFormat format) {
    const Channels c = channelsOf(longColour);
    switch (format) {
    case ColourFormat::Html:
        return hexPairs(c, "#%02X%02X%02X");
    case ColourFormat::Hex:
        return hexPairs(c, "%02x%02x%02x");
    case ColourFormat::Rgb:
        return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
               std::to_string(c.blue) + ")";
    case ColourFormat::Hsl:
        return hslText(c);
    case ColourFormat::Long:
        return DecimalText(longColour);
    case ColourFormat::LongHex:
        return HexText(longColour);
    }
    return {};
}

} // namespace tintora
