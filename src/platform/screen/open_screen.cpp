#include "platform/screen/open_screen.h"

#include "platform/screen/qt_screen_grabber.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/x11_pointer_locator.h"
#include "platform/screen/x11_screen_grabber.h"
#include "platform/session/capture_route.h"

namespace tintora::platform {

ScreenAccess openScreen(const SessionFacts& session) {
    // The pointer comes from the X server wherever Qt runs on one, Xwayland
    // too; the copy only where its root is what the screen shows.
    if (session.qtPlatform == QtPlatform::X11) {
        if (auto display = X11Display::open()) {
            auto pointer = std::make_unique<X11PointerLocator>(display);
            if (captureRouteFor(session) == CaptureRoute::X11Root)
                return {std::make_unique<X11ScreenGrabber>(display), std::move(pointer)};
            return {std::make_unique<QtScreenGrabber>(), std::move(pointer)};
        }
    }
    return {std::make_unique<QtScreenGrabber>(), nullptr};
}

} // namespace tintora::platform
