#include "picker/loupe_painter.h"
#include "portal_copy_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QScreen>

namespace tintora::picker {
namespace {

TEST_F(PortalCopyTest, OverlayShowsThePortalsPictureAndPicksItsPixels) {
    // The portal hands back three image pixels per logical pixel across and
    // two down, as a backend that counts physical pixels may.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QImage picture(desktop.width() * 3, desktop.height() * 2, QImage::Format_RGB32);
    picture.fill(qRgb(0x80, 0x80, 0x80));
    const auto paintLogicalPixel = [&](int logicalX, int logicalY, QRgb colour) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                picture.setPixel(3 * logicalX + x, 2 * logicalY + y, colour);
    };
    paintLogicalPixel(40, 30, qRgb(18, 52, 86));
    paintLogicalPixel(desktop.width() - 1, desktop.height() - 1, qRgb(255, 255, 255));
    const auto stand_in = clickOver(picture);
    ASSERT_TRUE(eyedropper->isOverlayVisible());
    Form2& form = *eyedropper->overlay();
    EXPECT_EQ(form.geometry(), desktop);
    // Full screen, also on XWayland: a compositor keeps a plain window out of
    // its panels, and the copy would lie shifted under the pointer.
    EXPECT_TRUE(form.isFullScreen());
    EXPECT_EQ(form.cursor().shape(), Qt::CrossCursor);
    const double ratio = form.devicePixelRatioF();
    EXPECT_EQ(form.Picture1().picture().width(), std::lround(desktop.width() * ratio));
    EXPECT_EQ(screen.grabs, 0);

    send(QEvent::MouseMove, {desktop.width() - 1, desktop.height() - 1});
    EXPECT_EQ(state.CurLong, 16777215);
    send(QEvent::MouseMove, {40, 30});
    EXPECT_EQ(state.CurLong, longOf(18, 52, 86));
    // (41, 31) would be on the device pixel that the painted pixel shares
    // with its neighbour at a factor of 1.5.
    send(QEvent::MouseButtonPress, {42, 32}, Qt::LeftButton);
    EXPECT_EQ(state.CurLong, longOf(0x80, 0x80, 0x80));
    EXPECT_EQ(red.text(), "128");
    EXPECT_FALSE(eyedropper->isOverlayVisible());
    EXPECT_TRUE(messages.shown.empty());
}

// No program may move the pointer in a Wayland session: the keys move a
// keyboard point over the portal's copy, device pixel by device pixel, which
// the loupe shows and Return picks.
TEST_F(PortalCopyTest, TheKeysMoveAKeyboardPointOverThePortalsCopy) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QPoint start(int(std::floor(40 * ratio)), int(std::floor(30 * ratio)));
    QImage picture(int(std::lround(desktop.width() * ratio)),
                   int(std::lround(desktop.height() * ratio)), QImage::Format_RGB32);
    picture.fill(qRgb(0x80, 0x80, 0x80));
    picture.setPixel(start + QPoint(1, 0), qRgb(1, 2, 3));
    picture.setPixel(start + QPoint(1, 10), qRgb(4, 5, 6));
    const auto stand_in = clickOver(picture);
    ASSERT_TRUE(eyedropper->isOverlayVisible());
    // Keys go to the overlay here: the platform cannot take them on a hidden
    // text box (where the filter takes them from makes no difference).
    Form2& form = *eyedropper->overlay();
    OverlayPictureBox& box = form.Picture1();
    send(QEvent::MouseMove, {40, 30});
    EXPECT_EQ(box.loupe().pixel(), start);
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(state.CurLong, longOf(1, 2, 3));
    QTest::keyClick(&form, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(state.CurLong, longOf(4, 5, 6));
    ASSERT_TRUE(box.loupe().isShown());
    EXPECT_EQ(box.loupe().pixel(), start + QPoint(1, 10));

    // The loupe's centre cell shows that device pixel.
    const LoupeMetrics& metrics = box.loupe().metrics();
    const int half = metrics.span / 2;
    const QPoint centre = box.loupe().area().topLeft() + metrics.grid.topLeft() +
                          QPoint(half * metrics.cell + metrics.cell / 2, half * metrics.cell + 1);
    EXPECT_EQ(box.grab().toImage().pixel(centre) & 0xFFFFFFu, 0x040506u);

    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_FALSE(eyedropper->isOverlayVisible());
    EXPECT_EQ(state.CurLong, longOf(4, 5, 6));
    EXPECT_EQ(red.text(), "4");
}

TEST_F(PortalCopyTest, RefusalMakesOneFinalPickThroughThePortal) {
    const auto stand_in =
        startPortal({"--screenshot-response", "2", "--colour", "0.0706,0.2039,0.3373"});
    clickAndWait();
    EXPECT_EQ(eyedropper->overlay(), nullptr);
    EXPECT_EQ(state.CurLong, longOf(18, 52, 86));
    EXPECT_EQ(label.text(), std::to_string(longOf(18, 52, 86)));
    EXPECT_EQ(red.text(), "18");
    EXPECT_EQ(green.text(), "52");
    EXPECT_EQ(blue.text(), "86");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].shownTitle(), "Aim Tintora");
}

TEST_F(PortalCopyTest, NoPortalPicksNothing) {
    state.CurLong = 77;
    clickAndWait();
    EXPECT_EQ(eyedropper->overlay(), nullptr);
    EXPECT_EQ(state.CurLong, 77);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(screen.grabs, 0);
}

TEST_F(PortalCopyTest, SecondClickWhileThePortalWaitsDropsTheRequest) {
    const auto stand_in = startPortal({"--hold"});
    eyedropper->eyedropperClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stand_in->log().size() == 1; }, 5000));
    EXPECT_TRUE(copy->busy());
    eyedropper->eyedropperClicked();
    EXPECT_FALSE(copy->busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stand_in->log().size() == 2; }, 5000));
    EXPECT_TRUE(stand_in->log()[1].startsWith("Close ")) << stand_in->log()[1].toStdString();
    EXPECT_EQ(eyedropper->overlay(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace tintora::picker
