/*
 * Checks how HexToNumber turns hexadecimal digits into a double, through a fixture that supplies a
 * recording message box and the text case helper. Bad characters give 0 and one message, while
 * texts too long or too large throw OverflowError and show none.
 */
#include "colour/colour_errors.h"
#include "colour/hex_to_number.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/scripted_message_box.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tintora {
namespace {

struct HexToNumberTest : ::testing::Test {
    // Takes the text by value, because HexToNumber changes the string it is given and literals
    // could not be passed to it directly.
    double convert(std::string text) { return HexToNumber(text, messages, textCase); }

    platform::ScriptedMessageBox messages;
    platform::QtTextCase textCase;
};

TEST_F(HexToNumberTest, ReadsDigitsInEitherCase) {
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"FF", 255}, Case{"ff", 255}, Case{"0A", 10}, Case{"a", 10},
          Case{"7", 7}, Case{"00", 0}, Case{"80", 128}, Case{"100", 256}, Case{"FFFFFF", 16777215},
          Case{"FFFFFFFF", 4294967295.0}}) {
        EXPECT_EQ(convert(c.text), c.expected) << c.text;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HexToNumberTest, UpperCasesTheCallersText) {
    std::string text = "ff";
    HexToNumber(text, messages, textCase);
    EXPECT_EQ(text, "FF");
}

TEST_F(HexToNumberTest, RefusesOtherCharactersWithOneMessage) {
    // The list is cleared for each text, so the count shows that even two bad characters, as in
    // "GZ", give a single message.
    for (const char* text : {"G1", "1G", " F", "-1", "1.", "#F", "GZ", "\xC3\xA9", "\xFF"}) {
        messages.shown.clear();
        EXPECT_EQ(convert(text), 0) << text;
        ASSERT_EQ(messages.shown.size(), 1u) << text;
        EXPECT_EQ(messages.shown[0].text, "Number given is not in Hex format");
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::CriticalStop);
        EXPECT_EQ(messages.shown[0].shownTitle(), "Aim Tintora");
    }
}

TEST_F(HexToNumberTest, LongTextsAreRoundedThenOverflow) {
    // 13 digits make 2^52 - 1, which a double holds exactly; 300 digits come near 2^1200, beyond
    // its range of about 2^1024.
    EXPECT_EQ(convert(std::string(13, 'F')), 4503599627370495.0); // still exact
    EXPECT_EQ(convert("1" + std::string(20, '0')), std::ldexp(1.0, 80));
    EXPECT_THROW(convert(std::string(300, 'F')), OverflowError);
    // The length is counted before any character is checked.
    EXPECT_THROW(convert(std::string(32768, 'G')), OverflowError);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(convert(std::string(32767, 'G')), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
} // namespace tintora
