/*
 * Checks the text that formatColour writes for a colour in each form, and the names that
 * colourFormatNamed accepts. The first part is a table: each FormatCase holds a packed colour, a
 * form and the expected text, and runs as a test of its own. The colours are built by rgb, so the
 * expected texts can be compared with plain red, green and blue values.
 */
#include "colour/colour_format.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

// Puts red in the low byte: rgb(18, 52, 86) is 18 + 13312 + 5636096 = 5649426. Nothing is limited
// here, so a component above 255 would spill into the next one.
std::int32_t rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

struct FormatCase {
    std::int32_t colour;
    ColourFormat format;
    const char* text;
};

// GoogleTest finds this function by its name and namespace, and shows the expected text instead of
// the raw bytes of the case.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.text;
}

class ColourFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ColourFormatTest, PrintsTheColourInTheForm) {
    EXPECT_EQ(formatColour(GetParam().colour, GetParam().format), GetParam().text);
}

// Hex keeps its leading zeros and LongHex does not, hence "00000a" beside "1". For rgb(200, 100,
// 50) the hue is 60 * 50 / 150 = 20, the saturation 150 / 250 = 60% and the lightness 250 / 510 =
// 49%.
INSTANTIATE_TEST_SUITE_P(EveryForm, ColourFormatTest,
                         ::testing::Values(
                             // Red and blue differ, so a swapped byte order shows in every form.
                             FormatCase{rgb(18, 52, 86), ColourFormat::Html, "#123456"},
                             FormatCase{rgb(171, 205, 239), ColourFormat::Html, "#ABCDEF"},
                             FormatCase{rgb(171, 205, 239), ColourFormat::Hex, "abcdef"},
                             FormatCase{rgb(0, 0, 10), ColourFormat::Hex, "00000a"},
                             FormatCase{rgb(18, 52, 86), ColourFormat::Rgb, "rgb(18, 52, 86)"},
                             FormatCase{rgb(255, 0, 0), ColourFormat::Long, "255"},
                             FormatCase{rgb(18, 52, 86), ColourFormat::Long, "5649426"},
                             FormatCase{rgb(18, 52, 86), ColourFormat::LongHex, "563412"},
                             FormatCase{rgb(1, 0, 0), ColourFormat::LongHex, "1"},
                             FormatCase{rgb(18, 52, 86), ColourFormat::Hsl, "hsl(210, 65%, 20%)"},
                             FormatCase{rgb(0, 0, 0), ColourFormat::Hsl, "hsl(0, 0%, 0%)"},
                             FormatCase{rgb(255, 255, 255), ColourFormat::Hsl, "hsl(0, 0%, 100%)"},
                             FormatCase{rgb(128, 128, 128), ColourFormat::Hsl, "hsl(0, 0%, 50%)"},
                             FormatCase{rgb(0, 128, 255), ColourFormat::Hsl, "hsl(210, 100%, 50%)"},
                             FormatCase{rgb(200, 100, 50), ColourFormat::Hsl, "hsl(20, 60%, 49%)"},
                             // Exact halves round up: a hue of 0.5 and a saturation of 12.5.
                             FormatCase{rgb(120, 1, 0), ColourFormat::Hsl, "hsl(1, 100%, 24%)"},
                             FormatCase{rgb(9, 7, 7), ColourFormat::Hsl, "hsl(0, 13%, 3%)"},
                             // 359.76 rounds to 360, which is written as 0.
                             FormatCase{rgb(255, 0, 1), ColourFormat::Hsl, "hsl(0, 100%, 50%)"}));

TEST(ColourFormatNames, KnowsExactlyTheCommandLineNames) {
    EXPECT_EQ(colourFormatNamed("html"), ColourFormat::Html);
    EXPECT_EQ(colourFormatNamed("hex"), ColourFormat::Hex);
    EXPECT_EQ(colourFormatNamed("rgb"), ColourFormat::Rgb);
    EXPECT_EQ(colourFormatNamed("hsl"), ColourFormat::Hsl);
    EXPECT_EQ(colourFormatNamed("long"), ColourFormat::Long);
    EXPECT_EQ(colourFormatNamed("long-hex"), ColourFormat::LongHex);
    // Near misses give no format at all: another case, a dropped hyphen, an extra letter or a
    // trailing blank is enough.
    for (const char* unknown : {"", "HTML", "longhex", "rgba", "html "})
        EXPECT_EQ(colourFormatNamed(unknown), std::nullopt) << unknown;
}

} // namespace
} // namespace tintora
