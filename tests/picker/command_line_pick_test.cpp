/*
 * Drives a pick from the command line over an overlay that covers a painted screen, and checks how
 * it ends: picked, cancelled or failed. Each test starts the pick with a callback that records the
 * result, then reads the record back after sending events to the overlay or making the capture
 * fail. A pick is told while the press is still being handled, whereas the cancel and failure
 * tests run the event loop until the callback comes.
 */
#include "picker/command_line_pick.h"
#include "support/recording_beep.h"
#include "support/scripted_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace tintora::picker {
namespace {

using Outcome = CommandLinePick::Outcome;

// The pick from the command line on real widgets, over a screen the test paints.
struct CommandLinePickTest : ::testing::Test {
    QSize screenSize = QGuiApplication::primaryScreen()->geometry().size();
    platform::ScriptedScreen screen{screenSize.width(), screenSize.height(), 0x808080};
    platform::RecordingBeep beep;
    CommandLinePick pick{screen, nullptr, beep};
    // These begin at values the tests do not expect, so a callback that stayed away cannot pass: a
    // press must turn Cancelled into Picked and -2 into a colour.
    int told = 0;
    Outcome outcome = Outcome::Cancelled;
    std::int32_t colour = -2;
    std::string reason;

    void start() {
        pick.start([this](Outcome o, std::int32_t c, const std::string& r) {
            ++told;
            outcome = o;
            colour = c;
            reason = r;
        });
    }
    Form2& overlay() { return *pick.eyedropper().overlay(); }
    void press(QPoint at) {
        OverlayPictureBox& box = overlay().Picture1();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(box.mapToGlobal(at)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }
    void waitUntilTold() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return told > 0; }, 2000));
    }
};

TEST_F(CommandLinePickTest, APressIsThePickAndIsToldOnceWhileTheOverlayIsUp) {
    screen.screen->set(20, 30, 0x123456);
    start();
    ASSERT_TRUE(pick.eyedropper().isOverlayVisible());
    press({20, 30});
    // Told inside the press, before the overlay closes.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(outcome, Outcome::Picked);
    // Red is the lowest byte of the result although it is the highest of the screen's 0x123456: 18
    // + 13312 + 5636096 = 5649426.
    EXPECT_EQ(colour, 0x12 + 0x34 * 256 + 0x56 * 65536);
    EXPECT_FALSE(pick.eyedropper().isOverlayVisible());
    // Runs the event loop so that a late report of the closing, if there were one, would still
    // raise the count.
    QTest::qWait(20);
    EXPECT_EQ(told, 1) << "the closing after the pick was told as well";
}

TEST_F(CommandLinePickTest, EscOrAWindowManagerCloseCancels) {
    for (const bool escape : {true, false}) {
        CommandLinePick other{screen, nullptr, beep};
        // Starts as the wrong answer, so only the callback can make it Cancelled.
        Outcome seen = Outcome::Picked;
        int count = 0;
        other.start([&](Outcome o, std::int32_t, const std::string&) {
            ++count;
            seen = o;
        });
        ASSERT_TRUE(other.eyedropper().isOverlayVisible());
        Form2& form = *other.eyedropper().overlay();
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&form.Picture1(), &key);
        } else {
            form.close();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return count > 0; }, 2000)) << escape;
        EXPECT_EQ(seen, Outcome::Cancelled) << escape;
        EXPECT_FALSE(other.eyedropper().isOverlayVisible()) << escape;
    }
}

TEST_F(CommandLinePickTest, AFailedCaptureIsToldAsNothingPicked) {
    screen.failing = true;
    start();
    waitUntilTold();
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_EQ(reason, "the screen could not be captured");
    EXPECT_EQ(pick.eyedropper().overlay(), nullptr);
}

} // namespace
} // namespace tintora::picker
