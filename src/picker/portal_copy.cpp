#include "portal_copy.h"

#include "platform/capture_from_image.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>

namespace tintora::picker {

PortalCopy::PortalCopy(platform::PortalScreenshot& portal, platform::MessageBox& messages,
                       std::function<QString()> parentWindow)
    : parentWindow_(std::move(parentWindow)),
      pick_(
          portal, messages, [this](const platform::FrozenScreen& copy) { showCopy(copy); },
          [this](std::int32_t colour) {
              if (finalPick_)
                  finalPick_(colour);
          }) {}

void PortalCopy::request(Cover cover, Pick pick) {
    cover_ = std::move(cover);
    finalPick_ = std::move(pick);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->virtualGeometry() : QRect();
    pick_.start(parentWindow_ ? parentWindow_() : QString(), desktop);
}

void PortalCopy::cancel() {
    pick_.cancel();
}

void PortalCopy::showCopy(const platform::FrozenScreen& copy) {
    const QRect area = copy.logicalGeometry;
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // The overlay shows its picture one picture pixel on one device pixel; the
    // portal's image may be larger or smaller than that (physical pixels while
    // the toolkit counts logical ones), so it is mapped onto that grid once.
    const QSize device(static_cast<int>(std::lround(area.width() * ratio)),
                       static_cast<int>(std::lround(area.height() * ratio)));
    if (cover_)
        cover_(Picture(platform::captureFromImage(copy.onDeviceGrid(device))), area);
}

} // namespace tintora::picker
