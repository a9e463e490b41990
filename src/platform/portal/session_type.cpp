/*
 * Decides whether the session runs on Wayland: a session type of exactly "wayland" settles it, and
 * otherwise a non-empty display name does; null counts as unset.
 */
#include "platform/portal/session_type.h"

#include <cstdlib>
#include <string_view>

namespace tintora::platform {

bool isWaylandSession(const char* sessionType, const char* waylandDisplay) {
    if (sessionType != nullptr && std::string_view(sessionType) == "wayland")
        return true;
    return waylandDisplay != nullptr && *waylandDisplay != '\0';
}

bool isWaylandSession() {
    return isWaylandSession(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"));
}

} // namespace tintora::platform
