/*
 * Checks which texts count as numbers and how they become 16-bit and 32-bit integers. Both
 * conversions give no value for a text that is not a number or whose result is out of range.
 */
#include "colour/number_text.h"

#include <gtest/gtest.h>
#include <string>

namespace tintora {
namespace {

TEST(IsNumberText, FollowsTheGrammar) {
    for (const char* text : {"0", "255", " 12 ", "+1", "-1", "1.", ".5", "007", "1e2", "9E+2",
                             "1e-2", "-.5e3", "  -0.0  "}) {
        EXPECT_TRUE(IsNumberText(text)) << text;
    }
    // A point needs a digit on one side and an exponent needs digits of its own. Blanks may
    // surround the number but not split it, a tab is no blank, and a digit from another script
    // ("\xD9\xA1") is refused.
    for (const char* text :
         {"",    "   ", "+",   "-",    ".",    "1..2", "1.2.3", "1e",       "1e+",   "e5", "abc",
          "12a", "inf", "nan", "0x10", "&H10", "1 2",  "--1",   "\xD9\xA1", "1,000", "\t1"}) {
        EXPECT_FALSE(IsNumberText(text)) << text;
    }
}

TEST(TextToInteger, RoundsHalvesToEvenWithinSixteenBits) {
    struct Case {
        std::string text;
        std::optional<std::int16_t> expected;
    };
    // 400 zeros in front of a 7 change nothing, but behind a 1 they exceed the range of a double.
    const std::string zeros400(400, '0');
    // The range applies to the rounded value: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and does not.
    for (const Case& c : {Case{"255", 255},
                          Case{" 12 ", 12},
                          Case{"1e2", 100},
                          Case{"9e2", 900},
                          Case{"0.5", 0},
                          Case{"1.5", 2},
                          Case{"2.5", 2},
                          Case{"3.5", 4},
                          Case{"-2.5", -2},
                          Case{"007", 7},
                          Case{"32767", 32767},
                          Case{"32767.4", 32767},
                          Case{"-32768", -32768},
                          Case{"1e-400", 0},
                          Case{zeros400 + "7", 7},
                          Case{"1e5", std::nullopt},
                          Case{"32767.5", std::nullopt},
                          Case{"-32769", std::nullopt},
                          Case{"1e400", std::nullopt},
                          Case{"1" + zeros400, std::nullopt},
                          Case{"", std::nullopt},
                          Case{"1e", std::nullopt},
                          Case{"inf", std::nullopt},
                          Case{"0x1", std::nullopt}}) {
        EXPECT_EQ(TextToInteger(c.text), c.expected) << c.text;
    }
}

TEST(TextToLong, ConvertsWithinThirtyTwoBits) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> expected;
    };
    // 2147483647.5 rounds to the even 2147483648, one above the largest value, so it gives none.
    for (const Case& c :
         {Case{"1e5", 100000}, Case{"16711680", 16711680}, Case{" 255 ", 255}, Case{"255.4", 255},
          Case{"-1", -1}, Case{"2147483647", INT32_MAX}, Case{"-2147483648", INT32_MIN},
          Case{"2147483647.5", std::nullopt}, Case{"2147483648", std::nullopt},
          Case{"-2147483649", std::nullopt}, Case{"99999999999999999999", std::nullopt},
          Case{"nan", std::nullopt}, Case{"letters", std::nullopt}, Case{"- 1", std::nullopt}}) {
        EXPECT_EQ(TextToLong(c.text), c.expected) << c.text;
    }
}

} // namespace
} // namespace tintora
