/*
 * Exercises the platform controls as real widgets, through calls from code and through simulated
 * keys and clicks. The typed tests run the same body for three text controls and check that a
 * change handler runs inside the write, and only if the text differs, which is what lets linked
 * controls write to each other without looping. The remaining tests cover typing limits, selection
 * and colour in rich text, mouse releases, and the long colour value that keeps red in its low
 * byte.
 */
#include "platform/label.h"
#include "platform/long_colour.h"
#include "platform/picture_box.h"
#include "platform/rich_text_box.h"
#include "platform/text_box.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QTextCursor>

namespace tintora::platform {
namespace {

// Counts the change notifications of a control and what it held at each one.
struct ChangeRecorder {
    // The handler captures this recorder, so the recorder must stay in place for as long as the
    // control may still raise a change.
    explicit ChangeRecorder(TextControl& control) : control(control) {
        control.setChangeHandler([this] { seen.push_back(this->control.text()); });
    }
    TextControl& control;
    std::vector<std::string> seen;
};

template <typename Control> struct TextControlTest : ::testing::Test { Control control; };
using TextControls = ::testing::Types<TextBox, Label, RichTextBox>;
TYPED_TEST_SUITE(TextControlTest, TextControls);

TYPED_TEST(TextControlTest, RaisesInsideTheWriteOnlyWhenTheTextDiffers) {
    ChangeRecorder recorder(this->control);
    this->control.setText("abc");
    ASSERT_EQ(recorder.seen,
              std::vector<std::string>{"abc"}); // already there when the write returns
    this->control.setText("abc");
    this->control.setText("abc");
    EXPECT_EQ(recorder.seen.size(), 1u);
    this->control.setText("");
    this->control.setText("");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"abc", ""}));
    // Text goes in and out as UTF-8, and these characters of two and three bytes must come back
    // byte for byte.
    this->control.setText("Zo\xC3\xAB \xE6\x9D\x8E");
    EXPECT_EQ(this->control.text(), "Zo\xC3\xAB \xE6\x9D\x8E");
}

TYPED_TEST(TextControlTest, NestedWritesSettle) {
    // Two controls kept equal to each other's text plus a digit count, as the
    // linked views of the main window are: each pass writes until nothing differs.
    TypeParam other;
    int depth = 0, maxDepth = 0;
    this->control.setChangeHandler([&] {
        maxDepth = std::max(maxDepth, ++depth);
        other.setText(this->control.text().substr(0, 3));
        --depth;
    });
    other.setChangeHandler([&] {
        maxDepth = std::max(maxDepth, ++depth);
        this->control.setText(other.text());
        --depth;
    });
    // Traced: control takes "abcdef" (depth 1), other takes "abc" (2), control is cut to "abc"
    // (3), and the last write to other finds the same text and raises nothing. If equal writes
    // raised a change, this would recurse without end.
    this->control.setText("abcdef");
    EXPECT_EQ(this->control.text(), "abc");
    EXPECT_EQ(other.text(), "abc");
    EXPECT_EQ(maxDepth, 3);
}

TEST(TextBox, UserLimitBindsTypingButNotCode) {
    TextBox box;
    box.setUserMaxLength(3);
    ChangeRecorder recorder(box);
    box.setText("123456");
    EXPECT_EQ(box.text(), "123456");
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"123456"});

    box.setFocus();
    box.end(false);
    QTest::keyClicks(&box, "7");
    EXPECT_EQ(box.text(), "123456"); // the user cannot lengthen an over-long text
    // Three deletions bring six characters down to the limit of three, so the 9 typed next is
    // still refused. A fourth deletion would make room for it.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), "123");

    box.setText("");
    // Drops the changes recorded so far, including the one from clearing the box, so that only
    // typing is compared below.
    recorder.seen.clear();
    QTest::keyClicks(&box, "hello");
    EXPECT_EQ(box.text(), "hel");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"h", "he", "hel"}));
}

TEST(RichTextBox, SelectionAndColourRaiseNothing) {
    RichTextBox box;
    box.setText("#123456\n");
    ChangeRecorder recorder(box);
    box.setSelStart(1);
    box.setSelLength(2);
    EXPECT_EQ(box.selText(), "12");
    box.setSelColour(255);
    // The text has eight characters with its line break, so only three are left from position 5
    // although ten are asked for.
    box.setSelStart(5);
    box.setSelLength(10);
    EXPECT_EQ(box.selText(), "56\n"); // fewer than asked where the text ends
    box.setSelLength(0);
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_TRUE(recorder.seen.empty());

    QTextCursor cursor(box.document());
    // A cursor's charFormat() describes the character before its position. Position 2 therefore
    // reads the "1", inside the coloured selection, and position 4 reads the "3", just past it.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().foreground().color(), qColorFromLong(255));
    cursor.setPosition(4);
    EXPECT_NE(cursor.charFormat().foreground().color(), qColorFromLong(255));
}

TEST(RichTextBox, UserTypingRaisesOncePerCharacter) {
    RichTextBox box;
    ChangeRecorder recorder(box);
    box.setFocus();
    QTest::keyClicks(&box, "#ab");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"#", "#a", "#ab"}));
}

TEST(Label, KeepsButtonReleasesFromTheWindowBehind) {
    // Qt passes a mouse event that a child widget ignores on to its parent, so this count rises if
    // the label lets the release through.
    struct Window : QWidget {
        void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
        int releases = 0;
    } window;
    Label label(&window);
    label.setText("AIM COLOR:");
    label.resize(50, 20);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(window.releases, 0);
    // A click outside the 50 x 20 label shows that the window does count releases, so the zero
    // above is not empty proof.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(window.releases, 1);
}

TEST(LongColour, KeepsRedInTheLowByte) {
    EXPECT_EQ(qColorFromLong(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(longFromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_EQ(qColorFromLong(255), QColor(Qt::red));
    // Only the low three bytes count: -1 has them all set and gives white, while 16777216 is
    // 0x1000000, has them all clear and gives black.
    EXPECT_EQ(qColorFromLong(-1), QColor(Qt::white));
    EXPECT_EQ(qColorFromLong(16777216), QColor(Qt::black));
}

TEST(PictureBox, PaintsItsBackColour) {
    PictureBox box;
    box.resize(10, 10);
    box.setBackColour(0x123456);
    EXPECT_EQ(box.grab().toImage().pixelColor(5, 5), QColor(0x56, 0x34, 0x12));
}

} // namespace
} // namespace tintora::platform
