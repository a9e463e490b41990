/*
 * Checks how SplitLong breaks a packed colour into red, green and blue and how UpdateLong packs
 * them again. Both work on one Module1 state: split() loads CurLong and runs SplitLong, and the
 * tests then read the components from the state, the swatch and the text boxes. UpdateLong goes
 * the other way, from components to a label's text.
 */
#include "colour/split_long.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/text_box.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

struct SplitLongTest : ::testing::Test {
    void split(std::int32_t value) {
        state.CurLong = value;
        SplitLong(state, {swatch, red, green, blue});
    }

    Module1 state;
    platform::PictureBox swatch;
    platform::TextBox red, green, blue;
    platform::Label label;
};

TEST_F(SplitLongTest, SplitsWithQuotientsTruncatedTowardZero) {
    struct Case {
        std::int32_t value;
        std::int16_t red, green, blue;
        std::int32_t swatch;
    };
    // Red is the low byte: 0x123456 gives 0x56, 0x34, 0x12. The negative rows expect zeros
    // throughout. Blue may pass 255 in the state, so 16777216 gives 256, while the swatch counts
    // it as 255: 255 * 65536 = 16711680.
    for (const Case& c :
         {Case{0, 0, 0, 0, 0}, Case{0x123456, 0x56, 0x34, 0x12, 0x123456},
          Case{16777215, 255, 255, 255, 16777215}, Case{65280, 0, 255, 0, 65280},
          Case{16711680, 0, 0, 255, 16711680}, Case{-1, 0, 0, 0, 0}, Case{-300, 0, 0, 0, 0},
          Case{INT32_MIN, 0, 0, 0, 0}, Case{16777216, 0, 0, 256, 16711680},
          Case{INT32_MAX, 255, 255, 32767, 16777215}}) {
        split(c.value);
        EXPECT_EQ(state.CurRed, c.red) << c.value;
        EXPECT_EQ(state.CurGreen, c.green) << c.value;
        EXPECT_EQ(state.CurBlue, c.blue) << c.value;
        EXPECT_EQ(swatch.backColour(), c.swatch) << c.value;
        EXPECT_EQ(red.text(), std::to_string(c.red));
        EXPECT_EQ(green.text(), std::to_string(c.green));
        EXPECT_EQ(blue.text(), std::to_string(c.blue));
    }
}

TEST_F(SplitLongTest, LaterStepsWriteWhatTheNestedHandlingLeft) {
    // A change handling of the red box that moves green, as the code box's
    // read-back can: the green box then shows the value green holds at its step.
    red.setChangeHandler([this] { state.CurGreen = 7; });
    // Green splits to 0x34, or 52; the 7 survives only if green is computed before the red box is
    // written.
    split(0x123456);
    EXPECT_EQ(red.text(), "86");
    EXPECT_EQ(green.text(), "7");
    EXPECT_EQ(blue.text(), "18");
}

TEST_F(SplitLongTest, UpdateLongWritesTheComposedValue) {
    struct Case {
        std::int16_t red, green, blue;
        const char* caption;
    };
    // Blue 256 gives the same caption as 255, not 16777216.
    for (const Case& c : {Case{200, 0, 0, "200"}, Case{0, 0, 255, "16711680"},
                          Case{255, 255, 255, "16777215"}, Case{0, 0, 256, "16711680"}}) {
        state.CurRed = c.red;
        state.CurGreen = c.green;
        state.CurBlue = c.blue;
        UpdateLong(state, label);
        EXPECT_EQ(label.text(), c.caption);
    }
}

} // namespace
} // namespace tintora
