#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/text_box.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTextCursor>

namespace tintora::platform {
namespace {

// Counts the change notifications of a control and what it held at each one.
struct ChangeRecorder {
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
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), "123");

    box.setText("");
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
    box.setSelStart(5);
    box.setSelLength(10);
    EXPECT_EQ(box.selText(), "56\n"); // fewer than asked where the text ends
    box.setSelLength(0);
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_TRUE(recorder.seen.empty());

    QTextCursor cursor(box.document());
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    cursor.setPosition(4);
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(Qt::red));
}

TEST(RichTextBox, UserTypingRaisesOncePerCharacter) {
    RichTextBox box;
    ChangeRecorder recorder(box);
    box.setFocus();
    QTest::keyClicks(&box, "#ab");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"#", "#a", "#ab"}));
}

// The selection code sets is the one the user's next keystroke meets, and a
// caret the user moves is the one code reads.
TEST(RichTextBox, CodeAndUserShareOneSelection) {
    RichTextBox box;
    box.setText("#123456");
    box.setFocus();
    box.setSelStart(1);
    box.setSelLength(2);
    QTest::keyClicks(&box, "AB");
    EXPECT_EQ(box.text(), "#AB3456");
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(box.selLength(), 0);

    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(box.selText(), "6");
    box.setText("#000000");
    EXPECT_EQ(box.selStart(), 0); // a rewrite puts the caret at the start
    EXPECT_EQ(box.selLength(), 0);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "000000");
}

// A write raises its change on the new text in the default colour with the
// caret at the start, and the selection the handling sets is the one kept.
TEST(RichTextBox, AWriteRaisesItsChangeWithTheCaretAtTheStart) {
    RichTextBox box;
    box.setText("#123456\n");
    box.setSelStart(1);
    box.setSelLength(2);
    box.setSelColour(255);
    int startSeen = -1;
    std::string textSeen;
    box.setChangeHandler([&] {
        startSeen = box.selStart();
        textSeen = box.text();
        box.setSelStart(5);
    });
    box.setText("#ABCDEF");
    EXPECT_EQ(textSeen, "#ABCDEF");
    EXPECT_EQ(startSeen, 0);
    EXPECT_EQ(box.selStart(), 5);
    QTextCursor cursor(box.document());
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(box.document()->isUndoAvailable());
}

TEST(Label, KeepsButtonReleasesFromTheWindowBehind) {
    struct Window : QWidget {
        void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
        int releases = 0;
    } window;
    Label label(&window);
    label.setText("AIM COLOR:");
    label.resize(50, 20);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(window.releases, 0);
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(window.releases, 1);
}

TEST(PictureBox, PaintsItsBackColour) {
    PictureBox box;
    box.resize(10, 10);
    box.setBackColour(0x123456);
    EXPECT_EQ(box.grab().toImage().pixelColor(5, 5), QColor(0x56, 0x34, 0x12));
}

// A refresh shows the new colour on the screen at once, with no event loop
// pass, in a shown window where other controls also wait for a paint.
TEST(PictureBox, RefreshShowsTheColourAtOnce) {
    QWidget window;
    window.resize(60, 40);
    PictureBox box(&window);
    box.setGeometry(10, 10, 20, 20);
    Label caption(&window);
    caption.setGeometry(35, 10, 20, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const auto shown = [&](int x, int y) {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window.winId())
            .toImage()
            .pixelColor(x, y);
    };
    caption.setText("1193046");
    box.setBackColour(0x123456);
    EXPECT_NE(shown(20, 20), QColor(0x56, 0x34, 0x12));
    box.refresh();
    EXPECT_EQ(shown(20, 20), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(shown(10, 10), QColor(0x56, 0x34, 0x12));
    EXPECT_NE(shown(9, 9), QColor(0x56, 0x34, 0x12));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.grab().toImage().pixelColor(5, 5), QColor(0x56, 0x34, 0x12));
}

} // namespace
} // namespace tintora::platform
