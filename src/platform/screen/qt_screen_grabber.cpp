/*
 * Measures and copies the primary screen through Qt, in device pixels. Qt gives geometry in
 * logical units, so sizes and window areas go through deviceRect before they are returned, and
 * grab takes its rectangle in those same pixels. A missing screen or window gives an empty result.
 */
#include "platform/screen/qt_screen_grabber_p.h"

#include "platform/screen/image_pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace tintora::platform {

namespace {

// Position and size are rounded separately: at a ratio of 1.5, a left of 100 becomes 150 and a
// width of 333 becomes 500.
QRect deviceRect(const QRect& logical, qreal ratio) {
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}

} // namespace

std::optional<ScreenRect> QtScreenGrabber::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    const QRect area = deviceRect(screen->geometry(), screen->devicePixelRatio());
    return ScreenRect{0, 0, area.width(), area.height()};
}

std::optional<ScreenRect> QtScreenGrabber::windowArea(WindowId window, bool clientArea) {
    if (window == desktopWindow())
        return screenSize();
    // Only this application's own top-level windows can be found here; the id of another program's
    // window gives nothing.
    for (const QWindow* candidate : QGuiApplication::topLevelWindows()) {
        if (candidate->winId() != window)
            continue;
        const QRect area =
            deviceRect(clientArea ? candidate->geometry() : candidate->frameGeometry(),
                       candidate->devicePixelRatio());
        return ScreenRect{area.left(), area.top(), area.width(), area.height()};
    }
    return std::nullopt;
}

std::shared_ptr<const CapturedPixels> QtScreenGrabber::grab(const ScreenRect& rect) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || rect.width <= 0 || rect.height <= 0)
        return nullptr;
    QImage whole = screen->grabWindow(0).toImage();
    // Drawn pixel for pixel: the rectangle is in device pixels.
    whole.setDevicePixelRatio(1);
    if (whole.isNull())
        return nullptr;
    QImage part(rect.width, rect.height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the rectangle may reach past the screen. On a screen
    // 1920 wide, a left of 1900 and a width of 100 copy 20 columns and leave 80 black.
    part.fill(Qt::black);
    QPainter painter(&part);
    painter.drawImage(QPoint(0, 0), whole.convertToFormat(QImage::Format_RGB32),
                      QRect(rect.left, rect.top, rect.width, rect.height));
    // The painter must let go of the image before it is moved into the result.
    painter.end();
    return std::make_shared<ImagePixels>(std::move(part));
}

} // namespace tintora::platform
