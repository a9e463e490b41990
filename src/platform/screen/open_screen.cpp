#include "platform/screen/open_screen.h"
#include "platform/screen/qt_screen_grabber_p.h"

#include "platform/screen/x11_display.h"
#include "platform/screen/x11_pointer_locator.h"
#include "platform/screen/x11_screen_grabber.h"
#include "platform/session/capture_route.h"

namespace tintora::platform {

ScreenAccess openScreen(const SessionFacts& session) {
    // The pointer comes from the X server wherever Qt runs on one, Xwayland
    // too; the copy only where its root is what the screen shows.
    std::shared_ptr<X11Display> display;
    if (session.qtPlatform == QtPlatform::X11)
        display = X11Display::open();
    ScreenAccess access;
    if (display)
        access.pointer = std::make_unique<X11PointerLocator>(display);
    switch (captureRouteFor(session)) {
    case CaptureRoute::X11Root:
        if (display)
            access.grabber = std::make_unique<X11ScreenGrabber>(display);
        break;
    case CaptureRoute::QtGrabber:
    case CaptureRoute::Portal:
    case CaptureRoute::KWin:
        break;
    }
    if (!access.grabber)
        access.grabber = std::make_unique<QtScreenGrabber>();
    return access;
}

} // namespace tintora::platform
