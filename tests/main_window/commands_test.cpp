/*
 * Drives the buttons and menu items of a loaded main window that copy and paste the colour as a
 * decimal long value, open the palette, and colour the sample and the desktop. A test sets a
 * colour through the fixture, queues the reply a scripted box will give, clicks or triggers, then
 * reads the views or the recorders. The reply has to be queued first because the box asks during
 * the click. Red is the lowest byte of a long value and blue the third, so 16711680 is pure blue.
 */
#include "form1_fixture.h"

namespace tintora {
namespace {

constexpr std::int32_t k123456 = 0x123456; // red 86, green 52, blue 18

using Commands = Form1Test;

TEST_F(Commands, CopyLongValuePutsTheDecimalValueInPlaceOfTheOldClipboard) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {255, "255"}, {16711680, "16711680"}, {16777215, "16777215"}, {0, "0"}};
    // Alternates the two routes to the copy: 255 and 16777215 go through the button, 16711680 and
    // 0 through the menu item.
    bool fromButton = true;
    for (const auto& [colour, text] : cases) {
        setColour(colour);
        setClipboard("old content");
        if (fromButton)
            button("Command3").click();
        else
            item("CopyLongVal").trigger();
        fromButton = !fromButton;
        EXPECT_EQ(clipboard(), text);
    }
}

// A long value pasted again, once blue already holds what it splits into,
// runs no change handling: blue stays above 255, and the copy sums the
// components as they stand.
TEST_F(Commands, CopyLongValueSumsTheComponentsAsTheyStand) {
    // Both split into a blue above 255 with weights 1, 256 and 65536: 16777216 gives 0, 0, 256,
    // and 2147483647 gives 255, 255, 32767, which sum back to the pasted number.
    for (const char* pasted : {"16777216", "2147483647"}) {
        setColour(0);
        for (int i = 0; i < 3; ++i) {
            input.answerOk(pasted);
            item("mnuPasteLong").trigger();
        }
        EXPECT_EQ(label().text(), pasted);
        button("Command3").click();
        EXPECT_EQ(clipboard(), pasted);
    }
}

// One run of the paste dialog. Cancel and OK on an empty text are separate cases, so the answer is
// optional rather than an empty string standing for both.
struct Paste {
    const char* clipboard;
    const char* offered;               // the input box's default answer
    std::optional<const char*> answer; // nothing: Cancel
    bool beeps;
    std::optional<Views> after; // nothing: every view as before
};

class PasteLongValue : public Form1Test, public ::testing::WithParamInterface<Paste> {};

TEST_P(PasteLongValue, OffersTwentyCharactersAndBeepsOnWhatItCannotUse) {
    const Paste& paste = GetParam();
    // No component here is 0 or 255, so a paste of pure blue or pure red has to change red, green
    // and blue alike.
    setColour(k123456);
    const Views before = views();
    // Decoding turns each byte pair C3 A9 into one character, so the twenty characters offered in
    // the last row take 40 bytes.
    setClipboard(QString::fromUtf8(paste.clipboard));
    if (paste.answer)
        input.answerOk(*paste.answer);
    else
        input.answerCancel();
    button("Command4").click();
    ASSERT_EQ(input.asked.size(), 1u);
    EXPECT_EQ(input.asked[0].title, "Paste Text (As Decimal Long Value)");
    EXPECT_EQ(input.asked[0].defaultText, paste.offered);
    EXPECT_EQ(beep.count, paste.beeps ? 1 : 0);
    EXPECT_EQ(views(), paste.after.value_or(before));
    EXPECT_TRUE(messages.shown.empty());
}

const Views kPureBlue{{0, 0, 255}, 16711680,   "0",      "0",      "255",
                      "16711680",  "16711680", "FF0000", "#0000FF"};
const Views kRed255{{255, 0, 0}, 255, "255", "0", "0", "255", "255", "FF", "#FF0000"};

// Surrounding spaces are accepted and 255.4 rounds to 255, while 99999999999 is beyond the 32-bit
// limit of 2147483647 and is refused with a beep. In the second row the offer is cut to twenty
// characters, but the colour comes from the answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, PasteLongValue,
    ::testing::Values(Paste{"16711680", "16711680", "16711680", false, kPureBlue},
                      Paste{"123456789012345678901234567890", "12345678901234567890", "16711680",
                            false, kPureBlue},
                      Paste{"", "", "", true, std::nullopt},
                      Paste{"16711680", "16711680", std::nullopt, true, std::nullopt},
                      Paste{"abc", "abc", "abc", true, std::nullopt},
                      Paste{"99999999999", "99999999999", "99999999999", true, std::nullopt},
                      Paste{" 255 ", " 255 ", " 255 ", false, kRed255},
                      Paste{"255.4", "255.4", "255.4", false, kRed255},
                      // Twenty characters, not bytes.
                      Paste{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9xyz",
                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                            "x", true, std::nullopt}));

TEST_F(Commands, PasteLongValueOffersTwentyCharactersOfAHugeClipboard) {
    setClipboard(QString(3'000'000, QLatin1Char('9')));
    input.answerCancel();
    item("mnuPasteLong").trigger();
    EXPECT_EQ(input.asked.at(0).defaultText, std::string(20, '9'));
    EXPECT_EQ(beep.count, 1);
}

// From black, 16777216 splits into blue 256, which is limited to 255, so the swatch, palette and
// desktop get 255 * 65536 = 16711680. For -1 the label keeps the pasted number while those three
// get 0.
TEST_F(Commands, PastedValuesOutsideTheColourRangeShowTheColourOfTheirSplit) {
    const struct {
        const char* answer;
        Components colour;
        std::int32_t shown;
    } cases[] = {{"-1", {0, 0, 0}, 0},
                 {"16777216", {0, 0, 255}, 16711680},
                 {"2147483647", {255, 255, 255}, 16777215},
                 {"-2147483648", {0, 0, 0}, 0}};
    for (const auto& c : cases) {
        setColour(0); // the split changes no component: the label keeps the pasted number
        input.answerOk(c.answer);
        item("mnuPasteLong").trigger();
        EXPECT_EQ(components(), c.colour) << c.answer;
        EXPECT_EQ(form.picture1().backColour(), c.shown) << c.answer;
        // Cancelling leaves the colour alone, so the desktop command below still works on the
        // pasted one.
        colourDialog.answers.push_back(std::nullopt);
        button("cmdCommonPopup").click();
        EXPECT_EQ(colourDialog.openedOn.back(), c.shown) << c.answer;
        item("mnuMenuDeskColor").trigger();
        EXPECT_EQ(desktop.colours.back(), c.shown) << c.answer;
    }
    setColour(0);
    input.answerOk("-1");
    item("mnuPasteLong").trigger();
    EXPECT_EQ(label().text(), "-1");
    EXPECT_EQ(box("txtLongHex").text(), "FFFFFFFF");
    EXPECT_EQ(beep.count, 0);
}

TEST_F(Commands, PaletteOpensOnTheLongValueAndACancelChangesNothing) {
    setColour(k123456);
    const Views before = views();
    colourDialog.answers.push_back(std::nullopt);
    button("cmdCommonPopup").click();
    EXPECT_EQ(colourDialog.openedOn, std::vector<std::int32_t>{k123456});
    EXPECT_EQ(views(), before);

    // Starting from black, picking k123456 has to bring back the very views that setting it
    // directly gave.
    setColour(0);
    colourDialog.answers.push_back(k123456);
    button("cmdCommonPopup").click();
    EXPECT_EQ(colourDialog.openedOn.back(), 0);
    EXPECT_EQ(views(), before);
}

TEST_F(Commands, SetBackgroundThenTextColourOfTheSample) {
    QWidget& sample = control<QWidget>("lblTestBox");
    const QColor defaultText = sample.palette().color(sample.foregroundRole());
    setColour(255);
    button("Command5").click();
    EXPECT_EQ(sample.palette().color(QPalette::Window), QColor(255, 0, 0));
    // Qt fills a child widget with its Window colour when this flag is on; the palette entry alone
    // would not show.
    EXPECT_TRUE(sample.autoFillBackground());
    EXPECT_EQ(sample.palette().color(sample.foregroundRole()), defaultText);
    EXPECT_EQ(box("txtBg").text(), "#FF0000");
    EXPECT_EQ(box("txtFg").text(), "");

    setColour(k123456);
    button("Command6").click();
    // QColor takes red first, whereas 0x123456 holds red in its low byte, 0x56.
    EXPECT_EQ(sample.palette().color(sample.foregroundRole()), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(sample.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(box("txtFg").text(), "#563412");
    EXPECT_EQ(box("txtBg").text(), "#FF0000");
}

TEST_F(Commands, SetDesktopColourTakesTheLabelsValue) {
    // Runs on the colour the window loads with, black, so 0 is the first value recorded.
    item("mnuMenuDeskColor").trigger();
    setColour(k123456);
    button("cmdDesk").click(); // the hidden button is the procedure the menu item runs
    EXPECT_EQ(desktop.colours, (std::vector<std::int32_t>{0, k123456}));
    EXPECT_EQ(beep.count, 0);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace tintora
