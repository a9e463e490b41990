#include "platform/clipboard/wayland_data_control.h"

#include <cstdlib>
#include <cstring>
#include <wayland-client.h>

namespace tintora::platform {

namespace {

void announced(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zwlr_data_control_manager_v1") == 0 ||
        std::strcmp(interface, "ext_data_control_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kListener = {announced, removed};

} // namespace

bool compositorOffersDataControl() {
    // Without the variable libwayland would try "wayland-0", which may be
    // another session's.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0')
        return false;
    // A connection of its own: the app may run on X, and Qt's would not tell.
    wl_display* display = wl_display_connect(name);
    if (display == nullptr)
        return false;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

} // namespace tintora::platform
