#include "picker/compositor_copy.h"
#include "picker/compositor_causes_p.h"

#include "picker/picture_from_image.h"
#include "picker/portal_copy.h"
#include "platform/portal/frozen_screen.h"

#include <QGuiApplication>

namespace tintora::picker {

namespace {

QImage imageOf(const platform::CapturedPixels& pixels) {
    // A copy of its own: the resampled image may be the image itself.
    return QImage(pixels.bits(), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                  QImage::Format_RGB32)
        .copy();
}

// Each screen's part, one picture pixel on one device pixel: from the shot of
// its own output (on Wayland, where the screens carry the compositor's output
// names), else from the shot of the whole workspace, laid on the screens'
// native desktop (on XWayland, whose screens are the workspace's layout).
std::vector<ScreenCopy> partsOf(const platform::CompositorShots& shots,
                                const std::vector<ScreenGeometry>& screens) {
    std::vector<ScreenCopy> parts;
    for (const ScreenGeometry& screen : screens) {
        const QSize device = DeviceRect(screen).size();
        for (const platform::CompositorShot& shot : shots.shots) {
            if (!shot.pixels)
                continue;
            if (shot.output.empty()) {
                const platform::FrozenScreen whole{imageOf(*shot.pixels), NativeDesktop(screens)};
                parts.push_back(
                    {PictureFromImage(whole.onDeviceGrid(screen.native, device)), screen.logical});
                break;
            }
            if (QString::fromStdString(shot.output) != screen.name)
                continue;
            if (QSize(shot.pixels->width(), shot.pixels->height()) == device) {
                parts.push_back({Picture(shot.pixels), screen.logical});
            } else {
                const platform::FrozenScreen own{imageOf(*shot.pixels), screen.native};
                parts.push_back(
                    {PictureFromImage(own.onDeviceGrid(screen.native, device)), screen.logical});
            }
            break;
        }
    }
    return parts;
}

} // namespace

CompositorCopy::CompositorCopy(platform::CompositorScreenshot& screenshot, PortalCopy& portal,
                               PickPlace place)
    : screenshot_(screenshot), portal_(portal), place_(place) {}

void CompositorCopy::request(Cover cover, Pick pick, Cancelled cancelled) {
    cover_ = std::move(cover);
    pick_ = std::move(pick);
    cancelled_ = std::move(cancelled);
    portal_.portalPick().setEarlierCause({});
    const auto done = [this](const platform::CompositorShots& shots) {
        shotsIn(shots);
    };
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::vector<std::string> outputs;
        for (const ScreenGeometry& screen : CurrentScreens())
            outputs.push_back(screen.name.toStdString());
        screenshot_.captureOutputs(outputs, done);
    } else {
        screenshot_.captureWorkspace(done);
    }
}

bool CompositorCopy::busy() const {
    return screenshot_.busy() || portal_.busy();
}

void CompositorCopy::cancel() {
    screenshot_.cancel();
    portal_.cancel();
}

void CompositorCopy::shotsIn(const platform::CompositorShots& shots) {
    if (!shots.failure) {
        const std::vector<ScreenGeometry> screens = CurrentScreens();
        std::vector<ScreenCopy> parts = partsOf(shots, screens);
        // Screens that changed while the shots were taken leave some without
        // a part: the portal's one picture of the desktop covers them all.
        if (parts.size() == screens.size()) {
            if (cover_)
                cover_(std::move(parts));
            return;
        }
    }
    const auto cause = shots.failure ? compositorCaptureFailure(*shots.failure) : std::nullopt;
    portal_.portalPick().setEarlierCause(cause ? earlierCauseText(*cause, place_) : std::string());
    portal_.request(cover_, pick_, cancelled_);
}

} // namespace tintora::picker
