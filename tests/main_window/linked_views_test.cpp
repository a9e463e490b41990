/*
 * Follows one colour through its linked views: component boxes, swatch, label, decimal and
 * hexadecimal long boxes and code box. An edit of a component box or the code box stores
 * components, and the other views are rewritten from them; those writes can set off further change
 * handling, which has to settle on one colour. The label feeds the decimal box and that one the
 * hexadecimal box, with nothing flowing back. Tests edit by keys and arrows or write a text
 * directly, then compare the views.
 */
#include "form1_fixture.h"

#include <QSignalSpy>
#include <QToolButton>

namespace tintora {
namespace {

constexpr std::int32_t k123456 = 0x123456; // red 0x56 = 86, green 0x34 = 52, blue 0x12 = 18

using LinkedViews = Form1Test;

TEST_F(LinkedViews, Typing200IntoRedFillsEveryView) {
    type(box("txtRed"), "200");
    const Views expected{{200, 0, 0}, 200, "200", "0", "0", "200", "200", "C8", "#C80000"};
    EXPECT_EQ(views(), expected);
}

TEST_F(LinkedViews, AnEyedropperStyleSplitSettlesInEveryView) {
    setColour(k123456);
    // The long value in hexadecimal puts blue first, 123456, while the code puts red first,
    // #563412; 1193046 is 0x123456 in decimal.
    const Views expected{{86, 52, 18}, k123456,   "86",     "52",     "18",
                         "1193046",    "1193046", "123456", "#563412"};
    EXPECT_EQ(views(), expected);
}

struct Entry {
    const char* box;
    const char* typed;
    Components stored;
    const char* boxAfter; // the write-back shows the stored value when the colour changed
};

class ComponentEntries : public Form1Test, public ::testing::WithParamInterface<Entry> {};

TEST_P(ComponentEntries, StoreTheRoundedLimitedValue) {
    const Entry& entry = GetParam();
    // From 86, 52, 18 an entry that alters its component makes the write-back run, which replaces
    // the typed text, so 300 in red ends as 255.
    setColour(k123456);
    enter(box(entry.box), QString::fromLatin1(entry.typed));
    EXPECT_EQ(components(), entry.stored);
    EXPECT_EQ(box(entry.box).text(), entry.boxAfter);
    // Every other view shows the stored colour.
    const std::int32_t colour =
        ComposeLong(entry.stored.red, entry.stored.green, entry.stored.blue);
    EXPECT_EQ(form.picture1().backColour(), colour);
    EXPECT_EQ(label().text(), DecimalText(colour));
    EXPECT_EQ(box("txtLongHex").text(), HexText(colour));
    EXPECT_TRUE(messages.shown.empty());
}

// Halves go to the even neighbour: 1.5 gives 2, 2.5 gives 2 and 0.5 gives 0. 5e4 is 50000, above
// 32767, the top of a signed 16-bit number, so it counts as beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Typed, ComponentEntries,
    ::testing::Values(
        Entry{"txtRed", "300", {255, 52, 18}, "255"},
        Entry{"txtGreen", "999", {86, 255, 18}, "255"}, Entry{"txtBlue", "1.5", {86, 52, 2}, "2"},
        Entry{"txtRed", "2.5", {2, 52, 18}, "2"}, Entry{"txtGreen", "0.5", {86, 0, 18}, "0"},
        Entry{"txtBlue", "007", {86, 52, 7}, "7"},
        // Negative entries are raised to 0.
        Entry{"txtRed", "-5", {0, 52, 18}, "0"}, Entry{"txtGreen", "-99", {86, 0, 18}, "0"},
        // Beyond 16 bits: red and blue count it as the top, green keeps its value.
        Entry{"txtRed", "1e5", {255, 52, 18}, "255"}, Entry{"txtBlue", "5e4", {86, 52, 255}, "255"},
        Entry{"txtGreen", "1e5", {86, 52, 18}, "1e5"},
        // The box takes three characters from the user.
        Entry{"txtRed", "123456", {123, 52, 18}, "123"}));

TEST_F(LinkedViews, TypingInsideABoxKeepsTheCaretThroughTheWriteBack) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    platform::TextBox& red = box("txtRed");
    enter(red, "25");
    // Puts the caret between 2 and 5. QLineEdit::setText moves the caret to the end, so a plain
    // write-back would leave it at 3 instead of 2.
    red.setCursorPosition(1);
    QTest::keyClick(&red, Qt::Key_0);
    EXPECT_EQ(red.text(), "205");
    EXPECT_EQ(red.cursorPosition(), 2);
    EXPECT_EQ(codeBox().text(), "#CD0000");
}

// Red is stored as 255 already, so limiting 300 to 255 changes nothing and the box keeps the typed
// text; from 86 the same entry is rewritten.
TEST_F(LinkedViews, ALimitedValueIsNotWrittenBackWhenTheColourStaysTheSame) {
    setColour(255);
    enter(box("txtRed"), "300");
    EXPECT_EQ(components(), (Components{255, 0, 0}));
    EXPECT_EQ(box("txtRed").text(), "300");
    EXPECT_EQ(codeBox().text(), "#FF0000");
}

TEST_F(LinkedViews, EmptyOrLettersChangeNoComponent) {
    for (const char* text : {"", "abc", "-", "."}) {
        for (const char* name : {"txtRed", "txtGreen", "txtBlue"}) {
            setColour(k123456);
            const Views before = views();
            // A stale swatch shows which boxes repaint it: only the green box does.
            form.picture1().setBackColour(0);
            enter(box(name), QString::fromLatin1(text));
            Views after = views();
            EXPECT_EQ(after.red, std::string(name) == "txtRed" ? text : "86") << name << text;
            EXPECT_EQ(box(name).text(), text);
            const bool green = std::string(name) == "txtGreen";
            EXPECT_EQ(after.swatch, green ? k123456 : 0) << name << " '" << text << "'";
            // With the swatch and the boxes put back, the comparison covers what has to stay the
            // same: components, label, long boxes and code.
            after.swatch = before.swatch;
            after.red = before.red;
            after.green = before.green;
            after.blue = before.blue;
            EXPECT_EQ(after, before) << name << " '" << text << "'";
        }
    }
}

TEST_F(LinkedViews, ThePlaceholdersGiveWayAndTheDecimalBoxDrivesTheHexBox) {
    label().setText("16711680");
    EXPECT_EQ(box("txtLongDec").text(), "16711680");
    EXPECT_EQ(box("txtLongHex").text(), "FF0000");
    setColour(k123456);
    const Views before = views();
    // The hexadecimal box shows 32 bits, so -1 is FFFFFFFF; 1e10 does not fit in them and, like a
    // text without a number, empties the box.
    const std::pair<const char*, const char*> typed[] = {
        {"255", "FF"}, {"-1", "FFFFFFFF"}, {"1.5", "2"}, {"abc", ""}, {"", ""}, {"1e10", ""}};
    for (const auto& [dec, hex] : typed) {
        enter(box("txtLongDec"), QString::fromLatin1(dec));
        EXPECT_EQ(box("txtLongHex").text(), hex) << dec;
        EXPECT_EQ(components(), before.colour);
        EXPECT_EQ(label().text(), before.label);
    }
    enter(box("txtLongHex"), "FFFFFF");
    EXPECT_EQ(components(), before.colour);
    EXPECT_EQ(box("txtLongDec").text(), "1e10");
}

TEST_F(LinkedViews, ArrowPairsStepTheirBoxWithinTheRange) {
    struct Step {
        const char* arrows;
        const char* box;
        const char* boxBefore;
        int direction;
        const char* boxAfter;
    };
    // UpDown1 moves by 1 and UpDown6 by 10, and results stop at 0 and 255, so 250 goes to 255.
    // From -4 a step up gives 1, since the entry counts as 0 before the step is added.
    const Step steps[] = {
        {"UpDown1", "txtRed", "0", -1, "0"},     {"UpDown1", "txtRed", "0", +1, "1"},
        {"UpDown4", "txtRed", "250", +1, "255"}, {"UpDown4", "txtRed", "255", +1, "255"},
        {"UpDown5", "txtGreen", "7", -1, "0"},   {"UpDown2", "txtGreen", "300", +1, "255"},
        {"UpDown6", "txtBlue", "100", -1, "90"}, {"UpDown3", "txtBlue", "-4", +1, "1"},
    };
    for (const Step& step : steps) {
        box(step.box).setText(step.boxBefore);
        control<UpDown>(step.arrows).stepBy(step.direction);
        EXPECT_EQ(box(step.box).text(), step.boxAfter) << step.arrows << " from " << step.boxBefore;
    }
}

TEST_F(LinkedViews, AnArrowClickRunsTheBoxHandlingAndStepsFromItsOwnPlaceWithoutANumber) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    UpDown& right = control<UpDown>("UpDown6");
    QList<QToolButton*> arrows = right.findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(components(), (Components{0, 0, 20}));
    EXPECT_EQ(codeBox().text(), "#000014");
    type(box("txtBlue"), "abc");
    QTest::mouseClick(up, Qt::LeftButton);
    // Two clicks took blue to 20; abc holds no number, so the step goes on from 20 and not from 0.
    EXPECT_EQ(box("txtBlue").text(), "30");
    EXPECT_EQ(components(), (Components{0, 0, 30}));
}

TEST_F(LinkedViews, EachBoxChangesOncePerUserEditInTheNestedPasses) {
    // The example of the code box: typing the last character of #ff8000.
    QSignalSpy redChanges(&box("txtRed"), &QLineEdit::textChanged);
    QSignalSpy greenChanges(&box("txtGreen"), &QLineEdit::textChanged);
    QSignalSpy blueChanges(&box("txtBlue"), &QLineEdit::textChanged);
    QSignalSpy labelWrites(&box("txtLongDec"), &QLineEdit::textChanged);
    codeBox().setText("#ff800");
    codeBox().setFocus();
    // The 0 has to land behind #ff800 to complete the code. Six characters are too short to be
    // read, so this key is the edit being counted.
    codeBox().moveCursor(QTextCursor::End);
    QTest::keyClick(&codeBox(), Qt::Key_0);
    EXPECT_EQ(
        views(),
        (Views{{255, 128, 0}, 33023, "255", "128", "0", "33023", "33023", "80FF", "#FF8000"}));
    // Red goes from 0 to 255 and green from 0 to 128, one change each; blue is 0 before and after,
    // so its box does not change.
    EXPECT_EQ(redChanges.count(), 1);
    EXPECT_EQ(greenChanges.count(), 1);
    EXPECT_EQ(blueChanges.count(), 0);
    // The read-back stores all three components before it writes a box, so the
    // label goes straight to the final value, once.
    EXPECT_EQ(labelWrites.count(), 1);
    EXPECT_EQ(codeBox().selStart(), 0);
}

} // namespace
} // namespace tintora
