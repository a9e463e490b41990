/*
 * Maps the session's facts to one capture route; the Wayland test comes first because a program on
 * Xwayland has the X11 Qt platform too.
 */
#include "platform/session/capture_route.h"

namespace tintora::platform {

CaptureRoute captureRouteFor(const SessionFacts& facts) {
    if (facts.wayland)
        return facts.compositor == CompositorFamily::Kde ? CaptureRoute::KWin
                                                         : CaptureRoute::Portal;
    if (facts.qtPlatform == QtPlatform::X11)
        return CaptureRoute::X11Root;
    return CaptureRoute::QtGrabber;
}

} // namespace tintora::platform
