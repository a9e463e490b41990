#include "platform/session/session_type.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace tintora::platform {

bool isWaylandSession(const char* sessionType, const char* waylandDisplay) {
    if (sessionType != nullptr) {
        const std::string_view type(sessionType);
        const std::string_view wayland("wayland");
        if (std::equal(type.begin(), type.end(), wayland.begin(), wayland.end(),
                       [](unsigned char a, unsigned char b) { return std::tolower(a) == b; }))
            return true;
    }
    return waylandDisplay != nullptr && *waylandDisplay != '\0';
}

bool isWaylandSession() {
    return isWaylandSession(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"));
}

} // namespace tintora::platform
