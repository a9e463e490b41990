#include "picker/eyedropper_keys.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace tintora::picker {
namespace {

// A window with a text box and a button, an Esc shortcut on the window, and
// the key filter recording what it was asked to do.
struct EyedropperKeysTest : ::testing::Test {
    QWidget window;
    QLineEdit box{QStringLiteral("abcdef"), &window};
    QPushButton button{QStringLiteral("Button"), &window};
    QShortcut escape{QKeySequence(Qt::Key_Escape), &window};
    int shortcuts = 0, clicks = 0, picks = 0, cancels = 0;
    std::vector<QPoint> moves;
    std::vector<int> zooms;
    EyedropperKeys keys{{[this](int dx, int dy) { moves.emplace_back(dx, dy); },
                         [this] { ++picks; }, [this] { ++cancels; },
                         [this](int steps) {
                             zooms.push_back(steps);
                         }}};

    EyedropperKeysTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&box);
        layout->addWidget(&button);
        QObject::connect(&escape, &QShortcut::activated, [this] { ++shortcuts; });
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(EyedropperKeysTest, TakesItsKeysFromWhicheverControlHasTheFocus) {
    keys.setOn(true);
    for (QWidget* focused : std::initializer_list<QWidget*>{&box, &button}) {
        focused->setFocus();
        box.setCursorPosition(3);
        moves.clear();
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QPoint move;
        };
        for (const Key& key :
             {Key{Qt::Key_Left, Qt::NoModifier, {-1, 0}},
              Key{Qt::Key_Right, Qt::NoModifier, {1, 0}}, Key{Qt::Key_Up, Qt::NoModifier, {0, -1}},
              Key{Qt::Key_Down, Qt::NoModifier, {0, 1}},
              Key{Qt::Key_Left, Qt::ShiftModifier, {-10, 0}},
              Key{Qt::Key_Right, Qt::ShiftModifier, {10, 0}},
              Key{Qt::Key_Up, Qt::ShiftModifier, {0, -10}},
              Key{Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier, {0, 10}}})
            QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
        EXPECT_EQ(moves,
                  (std::vector<QPoint>{
                      {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The focused control saw none of them: no cursor move, no selection,
        // no focus change, no click; nor did the window's Esc shortcut.
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(box.cursorPosition(), 3);
        EXPECT_FALSE(box.hasSelectedText());
        EXPECT_EQ(shortcuts, 0);
        EXPECT_EQ(clicks, 0);
    }
    EXPECT_EQ(picks, 4);
    EXPECT_EQ(cancels, 2);
}

TEST_F(EyedropperKeysTest, LeavesEveryOtherKeyAndEveryKeyWhenOff) {
    box.setFocus();
    box.setCursorPosition(3);
    keys.setOn(true);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier); // a word to the left
    EXPECT_EQ(box.cursorPosition(), 0);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("xabcdef"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Escape, Qt::AltModifier);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(picks + cancels, 0);

    keys.setOn(false);
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box.selectedText(), QStringLiteral("a"));
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(shortcuts, 1);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(picks + cancels, 0);
}

// + and - zoom wherever no text box has the focus (the keypad's and the
// shifted + too); in a text box they are typed, as a component box takes a
// sign.
TEST_F(EyedropperKeysTest, PlusAndMinusZoomUnlessATextBoxHasTheFocus) {
    keys.setOn(true);
    button.setFocus();
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses = {
        {Qt::Key_Plus, Qt::ShiftModifier},   {Qt::Key_Equal, Qt::NoModifier},
        {Qt::Key_Minus, Qt::NoModifier},     {Qt::Key_Plus, Qt::KeypadModifier},
        {Qt::Key_Minus, Qt::KeypadModifier}, {Qt::Key_Minus, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : presses)
        QTest::keyClick(&button, key, modifiers);
    EXPECT_EQ(zooms, (std::vector<int>{1, 1, -1, 1, -1}));
    EXPECT_EQ(clicks, 0);

    zooms.clear();
    box.setFocus();
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("-+"));
    EXPECT_EQ(box.text(), QStringLiteral("-+abcdef"));
    EXPECT_TRUE(zooms.empty());
}

// The overlay closes from inside a key's handling, and the filter goes off there.
TEST_F(EyedropperKeysTest, CanBeTurnedOffFromItsOwnHandler) {
    EyedropperKeys closing{{nullptr, nullptr,
                            [&closing, this] {
                                ++cancels;
                                closing.setOn(false);
                            },
                            nullptr}};
    closing.setOn(true);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(shortcuts, 1);
}

} // namespace
} // namespace tintora::picker
