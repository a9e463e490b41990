/*
 * Chooses the eyedropper's deferred copy from the session's capture route and owns the objects
 * behind it. The portal copy is built on the portal, and the compositor copy, where there is a
 * screenshot interface, on the portal copy; members are destroyed in the reverse order.
 */
#include "picker/wayland_eyedropper.h"

#include "picker/compositor_copy.h"
#include "picker/portal_copy.h"
#include "platform/portal/portal_screenshot.h"
#include "platform/session/capture_route.h"

#include <QWidget>

namespace tintora::picker {

namespace {
constexpr int kCompositorPortalBoundMs = 10000;
} // namespace

WaylandEyedropper::WaylandEyedropper(Eyedropper& eyedropper, platform::MessageBox& messages,
                                     PickPlace place, const QWidget* mainWindow,
                                     const platform::SessionFacts& session,
                                     platform::CompositorScreenshot* screenshot,
                                     platform::CompositorColourPicker* colourPicker)
    : eyedropper_(eyedropper) {
    switch (platform::captureRouteFor(session)) {
    case platform::CaptureRoute::Portal:
    case platform::CaptureRoute::KWin:
        break;
    case platform::CaptureRoute::X11Root:
    // Leaves portalCopy_ null, so active() is false and the destructor does not touch the
    // eyedropper.
    case platform::CaptureRoute::QtGrabber:
        // The screen grabber makes the copy within the click.
        return;
    }
    portal_ = std::make_unique<platform::PortalScreenshot>();
    // The window handle is looked up when the function is called, as a widget has none until its
    // native window exists; mainWindow must live as long.
    portalCopy_ = std::make_unique<PortalCopy>(*portal_, messages, place, [mainWindow] {
        return platform::portalParentWindow(mainWindow ? mainWindow->windowHandle() : nullptr);
    });
    portalCopy_->portalPick().useColourPicker(colourPicker);
    if (screenshot != nullptr) {
        // KDE's portal asks nothing of the user, so its answer is bounded too.
        portalCopy_->portalPick().setScreenshotBound(kCompositorPortalBoundMs);
        compositorCopy_ = std::make_unique<CompositorCopy>(*screenshot, *portalCopy_, place);
        eyedropper_.setDeferredCopy(compositorCopy_.get());
    } else {
        eyedropper_.setDeferredCopy(portalCopy_.get());
    }
}

WaylandEyedropper::~WaylandEyedropper() {
    // The eyedropper was given a plain pointer, so it is cleared before the members that own the
    // copy are destroyed.
    if (portalCopy_)
        eyedropper_.setDeferredCopy(nullptr);
}

} // namespace tintora::picker
