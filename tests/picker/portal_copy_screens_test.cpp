#include "picker/loupe_painter.h"
#include "portal_copy_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QScreen>

namespace tintora::picker {
namespace {

// Two outputs side by side, the right one at twice the left one's scale, as a
// Wayland compositor reports them (each with its own device pixel ratio), and
// Qt's own factor over both. The portal's screenshot covers the compositor's
// desktop at the larger output's scale: two image pixels per desktop unit.
// The outputs' places in the compositor's desktop and their scales
// (two_screens.json). Their height of 512 is no whole number of logical
// pixels at a factor of 1.5.
constexpr int kImageScale = 2;
const QRect kDesktop(0, 0, 1280, 512);
struct Output {
    QRect native;
    int scale;
};
Output outputOf(const QScreen& screen) {
    return screen.name() == QLatin1String("left") ? Output{QRect(0, 0, 640, 512), 1}
                                                  : Output{QRect(640, 0, 640, 512), 2};
}

// Every image pixel has a colour of its own.
QRgb patternAt(int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) & 0x0F) | ((y >> 8) << 4));
}

std::int32_t longOfRgb(QRgb rgb) {
    return longOf(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

struct PortalCopyScreensTest : PortalCopyTest {
    // The overlay on a screen.
    static Form2* overlayOn(const QScreen* screen) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Form2*>(window);
                form != nullptr && form->isVisible() && form->screen() == screen)
                return form;
        return nullptr;
    }
    // The image pixel of the portal's picture that a device pixel of a
    // screen's overlay must show: the one under the device pixel's centre.
    static QPoint imagePixelFor(const QScreen& screen, QPoint device) {
        const Output output = outputOf(screen);
        return QPoint(
            int(std::floor(kImageScale * (output.native.x() + (device.x() + 0.5) / output.scale))),
            int(std::floor(kImageScale * (output.native.y() + (device.y() + 0.5) / output.scale))));
    }
};

TEST_F(PortalCopyScreensTest, EachScreenShowsItsPartAndTheLoupeAndKeysWorkOnIt) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QImage picture(kDesktop.size() * kImageScale, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, patternAt(x, y));
    const auto stand_in = clickOver(picture);
    ASSERT_TRUE(eyedropper->isOverlayVisible());

    for (const QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        Form2* form = overlayOn(screen);
        ASSERT_NE(form, nullptr);
        OverlayPictureBox& box = form->Picture1();
        ASSERT_EQ(box.devicePixelRatioF(), screen->devicePixelRatio());
        const double ratio = box.devicePixelRatioF();

        // A move picks the pixel of the screen's own part of the desktop, and
        // the overlay shows it there.
        const QPoint at(100, 60);
        sendTo(box, QEvent::MouseMove, at);
        const QPoint device(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
        EXPECT_EQ(box.loupe().pixel(), device);
        const QPoint image = imagePixelFor(*screen, device);
        EXPECT_EQ(state.CurLong, longOfRgb(patternAt(image.x(), image.y())));
        EXPECT_EQ(box.picture().pixelLong(device.x(), device.y()), state.CurLong);

        // The output's last native row and column are on the copy too, also
        // where Qt's logical size of the screen is rounded down.
        const Output output = outputOf(*screen);
        const double factor = ratio / output.scale;
        sendTo(box, QEvent::MouseMove,
               QPointF((output.native.width() - 0.25) / factor,
                       (output.native.height() - 0.25) / factor));
        const QPoint lastImagePixel =
            (output.native.bottomRight() + QPoint(1, 1)) * kImageScale - QPoint(1, 1);
        EXPECT_EQ(state.CurLong, longOfRgb(patternAt(lastImagePixel.x(), lastImagePixel.y())));

        // The keys move the keyboard point by 1 and 10 device pixels.
        sendTo(box, QEvent::MouseMove, at);
        QTest::keyClick(form, Qt::Key_Right);
        QTest::keyClick(form, Qt::Key_Down, Qt::ShiftModifier);
        const QPoint moved = device + QPoint(1, 10);
        ASSERT_TRUE(box.loupe().isShown());
        EXPECT_EQ(box.loupe().pixel(), moved);
        EXPECT_EQ(state.CurLong, box.picture().pixelLong(moved.x(), moved.y()));
        const QPoint movedImage = imagePixelFor(*screen, moved);
        EXPECT_EQ(state.CurLong, longOfRgb(patternAt(movedImage.x(), movedImage.y())));

        // Every cell of the loupe is its pixel of the copy, all through (the
        // centre cell's outline lies on the rims of its neighbours).
        const QImage shown = box.grab().toImage();
        const LoupeMetrics& metrics = box.loupe().metrics();
        const QPoint grid = box.loupe().area().topLeft() + metrics.grid.topLeft();
        const int half = metrics.span / 2, rim = 2 * metrics.ring;
        int wrong = 0;
        for (int row = 0; row < metrics.span; ++row)
            for (int column = 0; column < metrics.span; ++column) {
                const QPoint source = moved + QPoint(column - half, row - half);
                const QRgb expected = box.picture().image().pixel(source);
                const int inset = row == half && column == half ? 0 : rim;
                for (int y = inset; y < metrics.cell - inset; ++y)
                    for (int x = inset; x < metrics.cell - inset; ++x)
                        wrong += shown.pixel(grid.x() + column * metrics.cell + x,
                                             grid.y() + row * metrics.cell + y) != expected;
            }
        EXPECT_EQ(wrong, 0);
    }

    // Return picks at the keyboard point of the screen last pointed at.
    QTest::keyClick(eyedropper->overlay(), Qt::Key_Return);
    EXPECT_FALSE(eyedropper->isOverlayVisible());
    EXPECT_EQ(label.text(), std::to_string(state.CurLong));
}

} // namespace
} // namespace tintora::picker
