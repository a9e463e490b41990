#pragma once

namespace tintora::platform {

// Whether the desktop session is a Wayland one: its type is "wayland" in any
// case, or a Wayland display is named (and not empty). There an X11 capture
// reads black even when the app itself runs on XWayland, so the screen copy
// has to come through the compositor's side whichever Qt platform plugin is
// in use.
bool isWaylandSession(const char* sessionType, const char* waylandDisplay);

} // namespace tintora::platform
