/*
 * Finds out whether a Wayland compositor can be reached by opening a connection and closing it at
 * once, so no display stays open.
 */
#include "platform/screen/wayland_display.h"

#include <cstdlib>
#include <wayland-client-core.h>

namespace tintora::platform {

bool waylandDisplayAnswers() {
    if (const char* socket = std::getenv("WAYLAND_SOCKET"); socket != nullptr && *socket != '\0')
        return true;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;
    wl_display_disconnect(display);
    return true;
}

} // namespace tintora::platform
