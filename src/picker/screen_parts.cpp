/*
 * Reads the screens' geometry from Qt and cuts a picture of the whole desktop into parts, one for
 * each screen that lies on it. The list from CurrentScreens() has the form the other functions
 * take: NativeDesktop() unites its native rectangles, and SplitRootCopy() places each screen with
 * DeviceRect(), clips it to the picture and cuts it out with sharedPart().
 */
#include "picker/screen_parts.h"

#include "picker/picture_from_image.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

namespace tintora::picker {

namespace {

ScreenGeometry geometryOf(const QScreen& screen) {
    // Qt's public interface has the native rectangle of no screen; its
    // platform screen has.
    const QPlatformScreen* platform = screen.handle();
    // A nativeRatio of 0 makes DeviceRect() fall back on the logical size times the ratio.
    if (platform == nullptr)
        return {screen.geometry(), screen.devicePixelRatio(), screen.geometry(), 0, screen.name()};
    return {screen.geometry(), screen.devicePixelRatio(), platform->geometry(),
            platform->devicePixelRatio(), screen.name()};
}

} // namespace

std::vector<ScreenGeometry> CurrentScreens() {
    std::vector<ScreenGeometry> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        screens.push_back(geometryOf(*primary));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            screens.push_back(geometryOf(*screen));
    return screens;
}

QRect NativeDesktop(const std::vector<ScreenGeometry>& screens) {
    // Starts as a null rectangle, which a union ignores, so the point 0,0 is not drawn in; no
    // screens give a null rectangle.
    QRect desktop;
    for (const ScreenGeometry& screen : screens)
        desktop |= screen.native;
    return desktop;
}

QRect DeviceRect(const ScreenGeometry& screen) {
    // For a native width of 1000 at nativeRatio 1 this gives 1000; a logical width rounded to 667
    // at ratio 1.5 would give 1000.5, rounded to 1001.
    if (screen.nativeRatio > 0)
        return QRect(
            screen.logical.topLeft(),
            QSize(static_cast<int>(std::lround(screen.native.width() * screen.nativeRatio)),
                  static_cast<int>(std::lround(screen.native.height() * screen.nativeRatio))));
    return QRect(screen.logical.topLeft(),
                 QSize(static_cast<int>(std::lround(screen.logical.width() * screen.ratio)),
                       static_cast<int>(std::lround(screen.logical.height() * screen.ratio))));
}

namespace {

// A rectangle of an image that reads the image's own pixels and keeps them alive.
QImage sharedPart(const QImage& whole, const QRect& rect) {
    // This heap copy shares the pixels by reference count; the returned image's cleanup function
    // deletes it once the last user of that image is gone.
    auto* keep = new QImage(whole);
    // Needs four bytes per pixel and a rect inside the image: with 400 bytes per line, the corner
    // 10,2 starts at byte 2 * 400 + 10 * 4 = 840.
    const uchar* first = keep->constBits() + std::ptrdiff_t(rect.y()) * keep->bytesPerLine() +
                         std::ptrdiff_t(rect.x()) * 4;
    return QImage(
        first, rect.width(), rect.height(), keep->bytesPerLine(), QImage::Format_RGB32,
        [](void* image) { delete static_cast<QImage*>(image); }, keep);
}

} // namespace

std::vector<ScreenCopy> SplitRootCopy(const Picture& whole,
                                      const std::vector<ScreenGeometry>& screens) {
    std::vector<ScreenCopy> parts;
    if (whole.isEmpty())
        return parts;
    const QRect bounds(0, 0, whole.width(), whole.height());
    for (const ScreenGeometry& screen : screens) {
        const QRect device = DeviceRect(screen) & bounds;
        if (device.isEmpty())
            continue;
        if (device == bounds && screens.size() == 1) {
            parts.push_back({whole, screen.logical});
            continue;
        }
        parts.push_back({PictureFromImage(sharedPart(whole.image(), device)), screen.logical});
    }
    return parts;
}

} // namespace tintora::picker
