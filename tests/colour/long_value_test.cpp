/*
 * Checks how three components are packed into one long value and how numbers are written as
 * decimal and hexadecimal text.
 */
#include "colour/long_value.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

TEST(ComposeLong, LimitsEachComponentTo255) {
    struct Case {
        std::int16_t red, green, blue;
        std::int32_t expected;
    };
    // Limiting comes before packing: a green of 32767 counts as 255 and gives 255 * 256 = 65280,
    // and a red of -5 counts as 0.
    for (const Case& c :
         {Case{200, 0, 0, 200}, Case{0, 0, 255, 16711680}, Case{0, 0, 256, 16711680},
          Case{300, 0, 0, 255}, Case{255, 255, 256, 16777215}, Case{86, 52, 18, 0x123456},
          Case{0, 32767, 0, 65280}, Case{-5, 0, 0, 0}}) {
        EXPECT_EQ(ComposeLong(c.red, c.green, c.blue), c.expected)
            << c.red << "," << c.green << "," << c.blue;
    }
}

TEST(DecimalText, HasNoBlanksNorLeadingZeros) {
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(-5), "-5");
    EXPECT_EQ(DecimalText(16711680), "16711680");
    EXPECT_EQ(DecimalText(INT32_MIN), "-2147483648");
}

// The argument's type sets the width, so the braces matter: -1 is "FFFF" as 16 bits and "FFFFFFFF"
// as 32.
TEST(HexText, WritesNegativesInTheWidthOfTheirType) {
    EXPECT_EQ(HexText(std::int32_t{0}), "0");
    EXPECT_EQ(HexText(std::int32_t{10}), "A");
    EXPECT_EQ(HexText(std::int32_t{256}), "100");
    EXPECT_EQ(HexText(std::int32_t{16777215}), "FFFFFF");
    EXPECT_EQ(HexText(std::int32_t{-1}), "FFFFFFFF");
    EXPECT_EQ(HexText(std::int32_t{-16777216}), "FF000000");
    EXPECT_EQ(HexText(std::int16_t{255}), "FF");
    EXPECT_EQ(HexText(std::int16_t{-1}), "FFFF");
    EXPECT_EQ(HexText(std::int16_t{-32768}), "8000");
}

} // namespace
} // namespace tintora
