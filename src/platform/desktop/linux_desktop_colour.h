#pragma once

#include "platform/api/desktop_colour.h"

#include <memory>
#include <string>

namespace tintora::platform {

// The desktops whose own background setting is used. On any other desktop
// under X11 the root window is painted.
enum class DesktopKind { Gnome, Cinnamon, Mate, Xfce, KdePlasma, Other };

// What the session's environment says about the desktop.
struct SessionEnvironment {
    std::string currentDesktop; // XDG_CURRENT_DESKTOP, a ':'-separated list
    std::string desktopSession; // DESKTOP_SESSION
    bool kdeFullSession = false;
    bool gnomeSessionId = false; // GNOME_DESKTOP_SESSION_ID is set
    bool mateSessionId = false;  // MATE_DESKTOP_SESSION_ID is set
    bool x11 = false;            // an X display, and no Wayland session
};

SessionEnvironment sessionEnvironmentFromProcess();

// The first known name in XDG_CURRENT_DESKTOP wins, compared without case;
// when it names none, the older session variables decide.
DesktopKind desktopKindOf(const SessionEnvironment& session);

// The desktop colour for this session: the desktop's own setting where it
// draws its own background, the X11 root pixmap otherwise, and nothing on a
// Wayland desktop this does not know.
std::unique_ptr<DesktopColour> makeDesktopColour(const SessionEnvironment& session);
std::unique_ptr<DesktopColour> makeDesktopColour();

} // namespace tintora::platform
