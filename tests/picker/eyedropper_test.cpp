#include "picker/eyedropper.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/text_box.h"
#include "support/recording_beep.h"
#include "support/scripted_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tintora::picker {
namespace {

constexpr std::int32_t longOf(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// The eyedropper on real widgets standing for the main window's views, over
// a screen that the test paints.
struct EyedropperTest : ::testing::Test {
    QSize screenSize = QGuiApplication::primaryScreen()->geometry().size();
    platform::ScriptedScreen screen{screenSize.width(), screenSize.height(), 0x808080};
    platform::RecordingBeep beep;
    Module1 state;
    platform::PictureBox swatch;
    platform::Label label;
    platform::TextBox red, green, blue;
    int mainWindowShown = 0;
    Eyedropper eyedropper{
        screen, nullptr, beep,
        PickTarget{state, swatch, label, ComponentViews{swatch, red, green, blue}}, [this] {
            ++mainWindowShown;
        }};

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        ASSERT_NE(eyedropper.overlay(), nullptr);
        OverlayPictureBox& box = eyedropper.overlay()->Picture1();
        QMouseEvent event(type, QPointF(at), QPointF(box.mapToGlobal(at)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }
    void expectViews(std::int32_t colour, const char* r, const char* g, const char* b) {
        EXPECT_EQ(state.CurLong, colour);
        EXPECT_EQ(label.text(), std::to_string(colour));
        EXPECT_EQ(red.text(), r);
        EXPECT_EQ(green.text(), g);
        EXPECT_EQ(blue.text(), b);
    }
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(EyedropperTest, CoversTheScreenWithOneFrozenCopyAndShowsTheMainWindowInFront) {
    eyedropper.eyedropperClicked();
    ASSERT_TRUE(eyedropper.isOverlayVisible());
    Form2& form = *eyedropper.overlay();
    EXPECT_EQ(form.geometry(), QRect(QPoint(0, 0), screenSize));
    EXPECT_EQ(form.Picture1().geometry(), QRect(QPoint(0, 0), screenSize));
    EXPECT_EQ(form.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool)); // no task bar entry
    EXPECT_GE(mainWindowShown, 1);
    EXPECT_EQ(screen.grabs, 1);

    // The screen changes after the start: the overlay still reads the copy.
    screen.screen->set(5, 5, 0xFFFFFF);
    for (int i = 0; i < 10; ++i)
        send(QEvent::MouseMove, {5 + i % 2, 5});
    EXPECT_EQ(screen.grabs, 1);
    expectViews(longOf(0x80, 0x80, 0x80), "128", "128", "128");
}

TEST_F(EyedropperTest, EveryMoveIsALivePickAndEveryButtonAFinalPickThatCloses) {
    screen.screen->set(10, 10, 0xFFFFFF);
    screen.screen->set(20, 30, 0x123456);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        eyedropper.eyedropperClicked();
        send(QEvent::MouseMove, {10, 10});
        expectViews(16777215, "255", "255", "255");
        EXPECT_EQ(swatch.backColour(), 16777215);
        EXPECT_TRUE(eyedropper.isOverlayVisible());

        send(QEvent::MouseButtonPress, {20, 30}, button);
        expectViews(longOf(0x12, 0x34, 0x56), "18", "52", "86");
        EXPECT_FALSE(eyedropper.isOverlayVisible()) << button;
        flushDeletes();
        EXPECT_TRUE(screen.lastBlock.expired()) << "the picture goes with the overlay";
    }
}

TEST_F(EyedropperTest, ASecondClickClosesWithoutAPick) {
    screen.screen->set(3, 4, 0x0000FF);
    eyedropper.eyedropperClicked();
    send(QEvent::MouseMove, {3, 4});
    eyedropper.eyedropperClicked();
    EXPECT_FALSE(eyedropper.isOverlayVisible());
    expectViews(longOf(0, 0, 255), "0", "0", "255");
    flushDeletes();
    EXPECT_TRUE(screen.lastBlock.expired());
    eyedropper.closeOverlay(); // closing a closed overlay changes nothing
    EXPECT_FALSE(eyedropper.isOverlayVisible());
}

TEST_F(EyedropperTest, AFailedCaptureBeepsAndShowsNoOverlay) {
    label.setText("7");
    state.CurLong = 7;
    screen.failing = true;
    eyedropper.eyedropperClicked();
    EXPECT_EQ(beep.count, 1);
    EXPECT_FALSE(eyedropper.isOverlayVisible());
    EXPECT_EQ(eyedropper.overlay(), nullptr);
    EXPECT_EQ(mainWindowShown, 0);
    expectViews(7, "", "", "");
}

TEST_F(EyedropperTest, APointOutsideThePictureReadsMinusOne) {
    eyedropper.eyedropperClicked();
    const OverlayPictureBox& box = eyedropper.overlay()->Picture1();
    EXPECT_EQ(box.Point({-1, 0}), -1);
    EXPECT_EQ(box.Point({0, double(screenSize.height())}), -1);
    PickTarget target{state, swatch, label, ComponentViews{swatch, red, green, blue}};
    LivePick(target, box.Point({-1, 0}));
    expectViews(-1, "0", "0", "0");
    EXPECT_EQ(swatch.backColour(), 0); // SplitLong paints it again
}

TEST_F(EyedropperTest, AResizedScreenIsCapturedAtItsNewSize) {
    eyedropper.eyedropperClicked();
    EXPECT_EQ(eyedropper.overlay()->Picture1().picture().width(), screenSize.width());
    eyedropper.eyedropperClicked();
    screen.screen = std::make_shared<platform::MemoryPixels>(320, 200);
    eyedropper.eyedropperClicked();
    EXPECT_EQ(eyedropper.overlay()->Picture1().picture().width(), 320);
    EXPECT_EQ(eyedropper.overlay()->Picture1().picture().height(), 200);
}

TEST_F(EyedropperTest, AtTheStartTheOverlayIsTheFirstWindowAndTheLoadClosesIt) {
    Eyedropper* self = &eyedropper;
    bool visibleInLoad = false;
    Eyedropper atStart{screen, nullptr, beep,
                       PickTarget{state, swatch, label, ComponentViews{swatch, red, green, blue}},
                       [&] {
                           // The main window's load: step 2 finds the overlay and closes it.
                           visibleInLoad = self->isOverlayVisible();
                           self->closeOverlay();
                       }};
    self = &atStart;
    atStart.showAtStart();
    EXPECT_TRUE(visibleInLoad);
    EXPECT_FALSE(atStart.isOverlayVisible());
    EXPECT_EQ(screen.grabs, 0);
}

} // namespace
} // namespace tintora::picker
