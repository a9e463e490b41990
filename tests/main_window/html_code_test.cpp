/*
 * Checks the code box, a # followed by two hexadecimal digits each for red, green and blue, in
 * both directions. A colour set from a long value is written out as coloured text, and an edit of
 * seven or more characters is read back into the components, with the boxes and the label
 * following. The digits run opposite to the long value, where red is the low byte: 0x0080FF shows
 * as #FF8000. Paste asks through a scripted input box, so its reply is queued before the click.
 */
#include "form1_fixture.h"

#include <QTextBlock>
#include <QTextCursor>

namespace tintora {
namespace {

constexpr std::int32_t k123456 = 0x123456;

using CodeBox = Form1Test;

TEST_F(CodeBox, TheRefreshWritesTwoUpperCaseDigitsPerComponentInTheirColours) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "#000000"},        {0xFFFFFF, "#FFFFFF"}, {0x030201, "#010203"},
        {0x302010, "#102030"}, {0x0080FF, "#FF8000"}, {0x0C0B0A, "#0A0B0C"}};
    for (const auto& [colour, code] : cases) {
        setColour(colour);
        EXPECT_EQ(codeBox().text(), code);
    }
    // The last case above leaves #0A0B0C in the box, and the colour checks below run on that text.
    const auto colourAt = [this](int position) {
        QTextCursor cursor(codeBox().document());
        cursor.setPosition(position + 1); // the format of the character before the cursor
        return longFromQColor(cursor.charFormat().foreground().color());
    };
    // The # keeps the palette's text colour; red digits are 255, green ones 128 * 256 = 32768 and
    // blue ones 255 * 65536 = 16711680.
    EXPECT_EQ(colourAt(0), longFromQColor(codeBox().palette().color(QPalette::Text)));
    EXPECT_EQ(colourAt(1), 255);
    EXPECT_EQ(colourAt(2), 255);
    EXPECT_EQ(colourAt(3), 32768);
    EXPECT_EQ(colourAt(4), 32768);
    EXPECT_EQ(colourAt(5), 16711680);
    EXPECT_EQ(colourAt(6), 16711680);
    EXPECT_EQ(codeBox().selStart(), 0);
    EXPECT_EQ(codeBox().selLength(), 0);
}

TEST_F(CodeBox, ATypedCodeThatTheRefreshKeepsIsColouredToo) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    type(codeBox(), "#3A7BD5");
    EXPECT_EQ(codeBox().text(), "#3A7BD5");
    const auto colourAt = [this](int position) {
        QTextCursor cursor(codeBox().document());
        cursor.setPosition(position + 1);
        return longFromQColor(cursor.charFormat().foreground().color());
    };
    EXPECT_EQ(colourAt(0), longFromQColor(codeBox().palette().color(QPalette::Text)));
    EXPECT_EQ(colourAt(2), 255);
    EXPECT_EQ(colourAt(4), 32768);
    EXPECT_EQ(colourAt(6), 16711680);
}

// 16777216 / 65536 = 256, one above the top for blue, so it is limited to 255 and the label
// settles on 16711680 instead of the number that was set.
TEST_F(CodeBox, ABlueBeyond255FromALongValueShowsAsFF) {
    setColour(16777216);
    EXPECT_EQ(
        views(),
        (Views{
            {0, 0, 255}, 16711680, "0", "0", "255", "16711680", "16711680", "FF0000", "#0000FF"}));
}

// The message count is the number of digit pairs refused, each of which gives 0: "#12 456" is read
// as "12", " 4" and "56", so it stores 18, 0, 86 with one message.
struct Typed {
    const char* text;
    Components colour;
    std::size_t messages;
};

class CodeBoxEntries : public Form1Test, public ::testing::WithParamInterface<Typed> {};

TEST_P(CodeBoxEntries, AreReadBackFromTheSecondCharacter) {
    setColour(k123456 ^ 0x010101); // a colour none of the entries gives
    enter(codeBox(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(components(), GetParam().colour);
    ASSERT_EQ(messages.shown.size(), GetParam().messages);
    for (const auto& message : messages.shown) {
        EXPECT_EQ(message.text, "Number given is not in Hex format");
        EXPECT_EQ(message.icon, platform::MessageIcon::CriticalStop);
        EXPECT_EQ(message.shownTitle(), "Aim Tintora");
    }
    const Components c = GetParam().colour;
    EXPECT_EQ(label().text(), DecimalText(ComposeLong(c.red, c.green, c.blue)));
    EXPECT_EQ(box("txtRed").text(), DecimalText(c.red));
    EXPECT_EQ(box("txtBlue").text(), DecimalText(c.blue));
}

// An X in place of the # and an eighth character make no difference, so X123456 and #1234567 both
// give 18, 52, 86. Lower-case digits are read as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodeBoxEntries,
    ::testing::Values(Typed{"#123456", {18, 52, 86}, 0}, Typed{"X123456", {18, 52, 86}, 0},
                      Typed{"#1234567", {18, 52, 86}, 0}, Typed{"#ff8000", {255, 128, 0}, 0},
                      Typed{"#GG0000", {0, 0, 0}, 1}, Typed{"#ZZZZZZ", {0, 0, 0}, 3},
                      Typed{"#12 456", {18, 0, 86}, 1}));

TEST_F(CodeBox, ATextShorterThanSevenCharactersChangesNothing) {
    setColour(k123456);
    const Views before = views();
    enter(codeBox(), "#12345");
    // The code is the one view that may differ, so it is checked first and then put back to let a
    // single comparison cover the rest.
    Views after = views();
    EXPECT_EQ(after.code, "#12345");
    after.code = before.code;
    EXPECT_EQ(after, before);
}

TEST_F(CodeBox, TheCaretStaysAfterTheFifthCharacterOnlyWhenNoBoxChanged) {
    setColour(0x563412); // #123456
    // The extra x leaves the reading at 18, 52, 86, the colour already set, so no component box
    // changes and no refresh moves the caret to 0.
    enter(codeBox(), "#123456x");
    EXPECT_EQ(codeBox().text(), "#123456x"); // kept as typed, not rewritten
    EXPECT_EQ(codeBox().selStart(), 5);
    EXPECT_EQ(codeBox().selLength(), 0);

    enter(codeBox(), "#123457");
    EXPECT_EQ(codeBox().text(), "#123457");
    EXPECT_EQ(codeBox().selStart(), 0);
    EXPECT_EQ(components(), (Components{18, 52, 87}));

    enter(codeBox(), "#abcdef"); // every box changes: the refresh shows the upper-case code
    EXPECT_EQ(codeBox().text(), "#ABCDEF");
    EXPECT_EQ(codeBox().selStart(), 0);
}

TEST_F(CodeBox, CopyPutsExactlyTheCodeOnTheClipboard) {
    setColour(0x0080FF);
    setClipboard("something else");
    button("cmdCopy").click();
    EXPECT_EQ(clipboard(), "#FF8000");
    setColour(k123456);
    item("MnuCopyCopy").trigger();
    EXPECT_EQ(clipboard(), "#563412");
}

TEST_F(CodeBox, PasteOffersTheClipboardAndTakesOnlySevenCharacters) {
    setClipboard("ff8000");
    input.answerOk("ff8000");
    button("cmdPaste").click();
    ASSERT_EQ(input.asked.size(), 1u);
    EXPECT_EQ(input.asked[0].title, "Paste Text");
    EXPECT_EQ(input.asked[0].defaultText, "ff8000");
    EXPECT_EQ(input.asked[0].prompt, "Please check that I picked the correct text off the "
                                     "clipboard. If I didn't you may change it now.");
    EXPECT_EQ(components(), (Components{255, 128, 0}));
    EXPECT_EQ(codeBox().text(), "#FF8000");

    setColour(k123456);
    const Views before = views();
    // Counting a # where the answer lacks one, these come to 8, 4, 1, 1 and 8 characters, none of
    // them the seven of a full code.
    for (const char* answer : {"#ff8000 ", "#FFF", "", "#", "ff80001"}) {
        input.answerOk(answer);
        item("mnuCopyPaste").trigger();
        EXPECT_EQ(views(), before) << answer;
    }
    input.answerCancel();
    button("cmdPaste").click();
    EXPECT_EQ(views(), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CodeBox, PasteWithAHugeOrMissingClipboardText) {
    setColour(k123456);
    const Views before = views();
    const QString huge(2'000'000, QLatin1Char('7'));
    setClipboard(huge);
    input.answerOk(huge.toStdString());
    button("cmdPaste").click();
    // The whole clipboard is offered here, without the twenty-character cut of the long value
    // paste, and the same two million digits given as the answer change nothing.
    EXPECT_EQ(input.asked.back().defaultText.size(), huge.size());
    QGuiApplication::clipboard()->clear();
    input.answerOk("");
    button("cmdPaste").click();
    EXPECT_EQ(input.asked.back().defaultText, "");
    EXPECT_EQ(views(), before);
}

} // namespace
} // namespace tintora
