#pragma once

#include "platform/session/session_facts.h"

namespace tintora::platform {

// Where the eyedropper's copy of the screen comes from. Each route is one
// backend behind the picker's interfaces: the synchronous ones behind the
// screen grabber, those that answer later behind the deferred copy.
enum class CaptureRoute {
    X11Root,   // the X server's root window, through a connection of our own
    QtGrabber, // Qt's own grab of the screen: where no other route applies
    Portal,    // the desktop portal's screenshot, or its own colour pick where it refuses one
    KWin,      // KWin's own screenshot of each output; the portal's where KWin refuses it
};

// The one place that chooses the route from the session's facts (as Qt
// completes them). An X11 copy reads black under Wayland, also on Xwayland,
// so every Wayland session goes through the compositor's side.
CaptureRoute captureRouteFor(const SessionFacts& facts);

} // namespace tintora::platform
