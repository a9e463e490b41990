#pragma once

#include "platform/api/desktop_colour.h"
#include "platform/session/session_facts.h"

#include <memory>

namespace tintora::platform {

// The desktops whose own background setting is used. On any other desktop
// under X11 the root window is painted.
enum class DesktopKind { Gnome, Cinnamon, Mate, Xfce, KdePlasma, Other };

// The first known name in the session's desktop list wins; when it names
// none, the older session variables decide.
DesktopKind desktopKindOf(const SessionFacts& session);

// The desktop colour for this session: the desktop's own setting where it
// draws its own background, the X11 root pixmap otherwise, and nothing on a
// Wayland desktop this does not know.
std::unique_ptr<DesktopColour> makeDesktopColour(const SessionFacts& session);

} // namespace tintora::platform
