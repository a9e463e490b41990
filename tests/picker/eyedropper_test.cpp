/*
 * Tests the eyedropper from the click that copies the screen to the pick, Esc or second click that
 * closes the overlay. Mouse events go straight to the overlay's picture box: a move is a live pick
 * that writes the state, label, swatch and component boxes, and a press does the same and closes.
 * Keys are sent to a text box, as when a control of the main window has the focus. A closed
 * overlay is deleted later and not at once, so tests that check its picture's memory flush the
 * deferred deletes first.
 */
#include "picker/eyedropper.h"
#include "picker/loupe_painter.h"
#include "picker/loupe_zoom.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/text_box.h"
#include "support/recording_beep.h"
#include "support/scripted_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace tintora::picker {
namespace {

constexpr std::int32_t longOf(int red, int green, int blue) {
    // Red is the low byte here, while the screen's pixels carry it in the high one: a painted
    // 0x123456 is read as 18 + 256 * 52 + 65536 * 86 = 5649426.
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
    platform::ScriptedPointer pointer;
    int mainWindowShown = 0;
    // Declared last, so it is built after the widgets and state it refers to and destroyed before
    // them.
    Eyedropper eyedropper{
        screen, &pointer, beep,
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
    // Outside the event loop a deferred delete waits, so it is delivered here by hand.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&eyedropper.overlay()->Picture1(), &event);
    }
    // A key typed while the red box has the keyboard focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&red, key, modifiers);
    }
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
    // The live pick stays: closing leaves 65536 * 255 = 16711680 in the views and does not bring
    // back the colour from before.
    expectViews(longOf(0, 0, 255), "0", "0", "255");
    flushDeletes();
    EXPECT_TRUE(screen.lastBlock.expired());
    eyedropper.closeOverlay(); // closing a closed overlay changes nothing
    EXPECT_FALSE(eyedropper.isOverlayVisible());
}

TEST_F(EyedropperTest, AFailedCaptureBeepsAndShowsNoOverlay) {
    // Known values in the label and the state show that a failed capture writes neither; the
    // component boxes are empty because nothing has filled them.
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
    // Rows run from 0 to the height less one, so the height itself is the first row outside.
    EXPECT_EQ(box.Point({0, double(screenSize.height())}), -1);
    PickTarget target{state, swatch, label, ComponentViews{swatch, red, green, blue}};
    // The -1 goes into the state and the label as it is, while the components are shown as 0 and
    // the swatch ends up black.
    LivePick(target, box.Point({-1, 0}));
    expectViews(-1, "0", "0", "0");
    EXPECT_EQ(swatch.backColour(), 0); // SplitLong paints it again
}

TEST_F(EyedropperTest, AResizedScreenIsCapturedAtItsNewSize) {
    eyedropper.eyedropperClicked();
    EXPECT_EQ(eyedropper.overlay()->Picture1().picture().width(), screenSize.width());
    // This click closes the overlay; the one after the change opens it again, and that is what
    // takes the new copy.
    eyedropper.eyedropperClicked();
    screen.screen = std::make_shared<platform::MemoryPixels>(320, 200);
    eyedropper.eyedropperClicked();
    EXPECT_EQ(eyedropper.overlay()->Picture1().picture().width(), 320);
    EXPECT_EQ(eyedropper.overlay()->Picture1().picture().height(), 200);
}

TEST_F(EyedropperTest, TheLoupeShowsTheCopyBesideTheHotSpotAndGoesWhenThePointerLeaves) {
    screen.screen->set(100, 100, 0x102030);
    screen.screen->set(101, 100, 0x405060);
    eyedropper.eyedropperClicked();
    OverlayPictureBox& box = eyedropper.overlay()->Picture1();
    send(QEvent::MouseMove, {100, 100});
    ASSERT_TRUE(box.loupe().isShown());
    EXPECT_EQ(box.loupe().pixel(), QPoint(100, 100));
    const QRect area = box.loupe().area();
    EXPECT_GT(area.left(), 100);
    EXPECT_GT(area.top(), 100);

    const LoupeMetrics& metrics = box.loupe().metrics();
    // Half the span, rounded down, is the index of the middle cell. With a span of 11 and a cell
    // of 8, for instance, the point lies 5 * 8 + 4 = 44 across and 5 * 8 + 1 = 41 down in the
    // grid, and 8 further right is the next pixel's cell.
    const int half = metrics.span / 2;
    const QPoint centre = area.topLeft() + metrics.grid.topLeft() +
                          QPoint(half * metrics.cell + metrics.cell / 2, half * metrics.cell + 1);
    // The grab is read at widget coordinates, which match its pixels where the device pixel ratio
    // is 1; the mask drops the alpha byte.
    QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(centre) & 0xFFFFFFu, 0x102030u);
    EXPECT_EQ(shown.pixel(centre + QPoint(metrics.cell, 0)) & 0xFFFFFFu, 0x405060u);
    EXPECT_EQ(shown.pixel(100, 100) & 0xFFFFFFu, 0x102030u) << "the hot spot is not covered";

    leave();
    EXPECT_FALSE(box.loupe().isShown());
    shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(centre) & 0xFFFFFFu, 0x808080u);
}

TEST_F(EyedropperTest, WithTheLoupeOffMovesStillPickAndShowNoLoupe) {
    screen.screen->set(100, 100, 0x123456);
    eyedropper.setLoupeOn(false);
    eyedropper.eyedropperClicked();
    send(QEvent::MouseMove, {100, 100});
    expectViews(longOf(18, 52, 86), "18", "52", "86");
    EXPECT_FALSE(eyedropper.overlay()->Picture1().loupe().isShown());
}

// The wheel over the overlay and + and - zoom the loupe step by step between
// the ends of the table; the shown loupe follows at once, still its pixels.
TEST_F(EyedropperTest, TheWheelAndPlusAndMinusZoomTheShownLoupe) {
    screen.screen->set(100, 100, 0x102030);
    screen.screen->set(101, 100, 0x405060);
    eyedropper.eyedropperClicked();
    OverlayPictureBox& box = eyedropper.overlay()->Picture1();
    send(QEvent::MouseMove, {100, 100});
    // A wheel reports 120 for a usual notch, in eighths of a degree, so smaller deltas stand for
    // part of one.
    const auto wheel = [&box](int delta) {
        QWheelEvent event(QPointF(100, 100), QPointF(box.mapToGlobal(QPoint(100, 100))), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &event);
    };
    // The zoom is an index into kLoupeZooms. Besides the metrics this reads the drawn loupe, so a
    // zoom that changed the numbers but not the picture fails, and a larger loupe may still not
    // cover the hot spot.
    const auto expectZoom = [&](int zoom, const char* what) {
        EXPECT_EQ(eyedropper.loupeZoom(), zoom) << what;
        const LoupeMetrics& metrics = box.loupe().metrics();
        EXPECT_EQ(metrics.span, kLoupeZooms[zoom].span) << what;
        EXPECT_EQ(metrics.cell, kLoupeZooms[zoom].cellLogical) << what;
        const int half = metrics.span / 2;
        const QPoint centre =
            box.loupe().area().topLeft() + metrics.grid.topLeft() +
            QPoint(half * metrics.cell + metrics.cell / 2, half * metrics.cell + 1);
        const QImage shown = box.grab().toImage();
        EXPECT_EQ(shown.pixel(centre) & 0xFFFFFFu, 0x102030u) << what;
        EXPECT_EQ(shown.pixel(centre + QPoint(metrics.cell, 0)) & 0xFFFFFFu, 0x405060u) << what;
        EXPECT_FALSE(box.loupe().area().contains(100, 100)) << what;
    };
    expectZoom(kDefaultLoupeZoom, "at the start");
    wheel(120);
    expectZoom(kDefaultLoupeZoom + 1, "a notch up");
    wheel(60); // a fine-grained wheel: half a notch does nothing yet
    EXPECT_EQ(eyedropper.loupeZoom(), kDefaultLoupeZoom + 1);
    // 60 + 60 makes the 120 of a full notch, so the first half has to be kept between events.
    wheel(60);
    expectZoom(kDefaultLoupeZoom + 2, "two halves");
    // Ten notches run past the end of the table and the surplus is dropped, as the single minus
    // afterwards goes back one step at once. For ten notches down to reach the first step from
    // there, the table may hold twelve steps at most.
    wheel(120 * 10);
    expectZoom(int(kLoupeZooms.size()) - 1, "beyond the last step");
    key(Qt::Key_Minus);
    expectZoom(int(kLoupeZooms.size()) - 2, "minus");
    wheel(-120 * 10);
    expectZoom(0, "below the first step");
    key(Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier);
    expectZoom(1, "the keypad's plus");

    // The next overlay of this run starts at the same step.
    eyedropper.eyedropperClicked();
    // One click closes and one opens. The step belongs to the eyedropper and not to the overlay,
    // so it outlives the form it was set on.
    eyedropper.eyedropperClicked();
    send(QEvent::MouseMove, {100, 100});
    EXPECT_EQ(eyedropper.overlay()->Picture1().loupe().metrics().span, kLoupeZooms[1].span);
}

TEST_F(EyedropperTest, WhereThePointerCannotMoveTheKeysMoveAKeyboardPointThatReturnPicks) {
    // With a pointer that cannot be moved, the arrow keys shift a point of their own and pick live
    // there: (50, 60) goes to (51, 60), then (51, 70) and last (41, 70), where Return makes the
    // final pick.
    pointer.warps = false;
    screen.screen->set(51, 60, 0x0000FF);
    screen.screen->set(51, 70, 0x00FF00);
    screen.screen->set(41, 70, 0xFF0000);
    eyedropper.eyedropperClicked();
    send(QEvent::MouseMove, {50, 60});
    key(Qt::Key_Right);
    expectViews(longOf(0, 0, 255), "0", "0", "255");
    key(Qt::Key_Down, Qt::ShiftModifier);
    expectViews(longOf(0, 255, 0), "0", "255", "0");
    EXPECT_EQ(eyedropper.overlay()->Picture1().loupe().pixel(), QPoint(51, 70));
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Return);
    EXPECT_FALSE(eyedropper.isOverlayVisible());
    expectViews(longOf(255, 0, 0), "255", "0", "0");

    // At the picture's edge the point stays on it.
    eyedropper.eyedropperClicked();
    send(QEvent::MouseMove, {0, 0});
    // Ten up and one left from the corner would be (-1, -10); the point is held at (0, 0).
    key(Qt::Key_Up, Qt::ShiftModifier);
    key(Qt::Key_Left);
    EXPECT_EQ(eyedropper.overlay()->Picture1().loupe().pixel(), QPoint(0, 0));
    EXPECT_TRUE(pointer.moves.empty());
}

TEST_F(EyedropperTest, WhereThePointerCanMoveTheKeysMoveItAndTheMoveComesBackAsAPointerMove) {
    screen.screen->set(30, 40, 0x00FF00);
    eyedropper.eyedropperClicked();
    send(QEvent::MouseMove, {20, 40});
    // The keys only ask for relative moves, (10, 0) and (0, -1). The colour waits for a pointer
    // move to arrive, which the test sends itself in place of the one a real pointer would cause.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Up);
    ASSERT_EQ(pointer.moves.size(), 2u);
    EXPECT_EQ(pointer.moves[0].x, 10);
    EXPECT_EQ(pointer.moves[1].y, -1);
    expectViews(longOf(0x80, 0x80, 0x80), "128", "128", "128");
    send(QEvent::MouseMove, {30, 40});
    expectViews(longOf(0, 255, 0), "0", "255", "0");

    // Esc closes and keeps the last live pick.
    key(Qt::Key_Escape);
    EXPECT_FALSE(eyedropper.isOverlayVisible());
    expectViews(longOf(0, 255, 0), "0", "255", "0");
    key(Qt::Key_Right);
    EXPECT_EQ(pointer.moves.size(), 2u) << "without the overlay the keys are the controls'";
}

TEST_F(EyedropperTest, ReturnOverTheMainWindowPicksNothing) {
    eyedropper.eyedropperClicked();
    // Return needs a point on the overlay. None exists before the first move, and leaving takes it
    // away again, so neither press may pick or close.
    key(Qt::Key_Return); // no move over the overlay yet
    EXPECT_TRUE(eyedropper.isOverlayVisible());
    send(QEvent::MouseMove, {5, 5});
    leave(); // onto the main window
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(eyedropper.isOverlayVisible());
    EXPECT_FALSE(eyedropper.overlay()->Picture1().loupe().isShown());
}

TEST_F(EyedropperTest, AtTheStartTheOverlayIsTheFirstWindowAndTheLoadClosesIt) {
    // The callback is written before atStart exists, so it goes through a pointer that first names
    // the fixture's eyedropper and is turned to atStart before showAtStart runs.
    Eyedropper* self = &eyedropper;
    bool visibleInLoad = false;
    Eyedropper atStart{screen, nullptr, beep,
                       PickTarget{state, swatch, label, ComponentViews{swatch, red, green, blue}},
                       [&] {
                           // The main window's load: step 2 finds the overlay and closes it.
                           visibleInLoad = self->isOverlayVisible();
                           // The overlay is closed while showAtStart is still running, so that
                           // method has to cope with losing it part way.
                           self->closeOverlay();
                       }};
    self = &atStart;
    atStart.showAtStart();
    EXPECT_TRUE(visibleInLoad);
    EXPECT_FALSE(atStart.isOverlayVisible());
    // The overlay at the start is shown without grabbing the screen.
    EXPECT_EQ(screen.grabs, 0);
}

} // namespace
} // namespace tintora::picker
