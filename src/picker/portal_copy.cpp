#include "picker/portal_copy.h"

#include "picker/picture_from_image.h"
#include "picker/screen_parts.h"

namespace tintora::picker {

PortalCopy::PortalCopy(platform::PortalScreenshot& portal, platform::MessageBox& messages,
                       PickPlace place, std::function<QString()> parentWindow)
    : parentWindow_(std::move(parentWindow)),
      pick_(
          portal, messages, place, [this](const platform::FrozenScreen& copy) { showCopy(copy); },
          [this](std::int32_t colour) {
              if (finalPick_)
                  finalPick_(colour);
          }) {
    pick_.setCancelled([this] {
        if (cancelled_)
            cancelled_();
    });
}

void PortalCopy::request(Cover cover, Pick pick, Cancelled cancelled) {
    cover_ = std::move(cover);
    finalPick_ = std::move(pick);
    cancelled_ = std::move(cancelled);
    // The portal's screenshot shows the desktop as the windowing system lays
    // it out, which Qt's scale factor does not change.
    pick_.start(parentWindow_ ? parentWindow_() : QString(), NativeDesktop(CurrentScreens()));
}

void PortalCopy::cancel() {
    pick_.cancel();
}

void PortalCopy::showCopy(const platform::FrozenScreen& copy) {
    // Each screen's overlay shows its part one picture pixel on one device
    // pixel; the portal's image may be larger or smaller than that (physical
    // pixels while the toolkit counts logical ones), so each screen's native
    // rectangle of it is mapped onto the screen's device grid once.
    std::vector<ScreenCopy> parts;
    for (const ScreenGeometry& screen : CurrentScreens())
        parts.push_back(
            {PictureFromImage(copy.onDeviceGrid(screen.native, DeviceRect(screen).size())),
             screen.logical});
    if (cover_)
        cover_(std::move(parts));
}

} // namespace tintora::picker
