#include "app/compositor_access_p.h"

#include "platform/kwin/kwin_colour_picker.h"
#include "platform/kwin/kwin_screenshot.h"
#include "platform/session/capture_route.h"

namespace tintora::app {

CompositorAccess openCompositor(const platform::SessionFacts& session) {
    switch (platform::captureRouteFor(session)) {
    case platform::CaptureRoute::KWin:
        break;
    case platform::CaptureRoute::X11Root:
    case platform::CaptureRoute::QtGrabber:
    case platform::CaptureRoute::Portal:
        return {};
    }
    // Where KWin does not serve them after all, its screenshot fails as not
    // offered and the portal's copy follows, as it does where KWin refuses.
    return {std::make_unique<platform::KWinScreenshot>(),
            std::make_unique<platform::KWinColourPicker>()};
}

} // namespace tintora::app
