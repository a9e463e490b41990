#include "picker/wayland_eyedropper.h"

#include "picker/portal_copy.h"
#include "platform/portal/portal_screenshot.h"
#include "platform/session/capture_route.h"

#include <QWidget>

namespace tintora::picker {

WaylandEyedropper::WaylandEyedropper(Eyedropper& eyedropper, platform::MessageBox& messages,
                                     PickPlace place, const QWidget* mainWindow,
                                     const platform::SessionFacts& session)
    : eyedropper_(eyedropper) {
    switch (platform::captureRouteFor(session)) {
    case platform::CaptureRoute::Portal:
        break;
    case platform::CaptureRoute::X11Root:
    case platform::CaptureRoute::QtGrabber:
        // The screen grabber makes the copy within the click.
        return;
    }
    portal_ = std::make_unique<platform::PortalScreenshot>();
    copy_ = std::make_unique<PortalCopy>(*portal_, messages, place, [mainWindow] {
        return platform::portalParentWindow(mainWindow ? mainWindow->windowHandle() : nullptr);
    });
    eyedropper_.setDeferredCopy(copy_.get());
}

WaylandEyedropper::~WaylandEyedropper() {
    if (copy_)
        eyedropper_.setDeferredCopy(nullptr);
}

} // namespace tintora::picker
