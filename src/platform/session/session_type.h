#pragma once

namespace tintora::platform {

// Whether the desktop session is a Wayland one: XDG_SESSION_TYPE is "wayland"
// in any case, or WAYLAND_DISPLAY is set (and not empty). There an X11 capture reads black
// even when the app itself runs on XWayland, so the screen copy has to come
// through the desktop portal whichever Qt platform plugin is in use.
bool isWaylandSession(const char* sessionType, const char* waylandDisplay);

// The same, read from this process's environment.
bool isWaylandSession();

} // namespace tintora::platform
