/*
 * Settles whether the session is a Wayland one; reading the environment is kept apart from the
 * decision.
 */
#include "platform/session/session_type.h"
#include "platform/session/letter_case_p.h"

#include <cstdlib>

namespace tintora::platform {

bool isWaylandSession(const char* sessionType, const char* waylandDisplay) {
    if (sessionType != nullptr && equalsIgnoringCase(sessionType, "wayland"))
        return true;
    return waylandDisplay != nullptr && *waylandDisplay != '\0';
}

bool isWaylandSession() {
    // getenv gives null for an unset variable, which the other overload takes as absent.
    return isWaylandSession(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"));
}

} // namespace tintora::platform
