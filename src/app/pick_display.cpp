#include "app/pick_display.h"

#include "platform/screen/x11_display.h"

#include <cstdlib>
#include <string_view>

namespace tintora::app {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

} // namespace

std::optional<std::string> whyNoDisplay(const Options& options) {
    std::string platform =
        options.platform.empty() ? environment("QT_QPA_PLATFORM") : options.platform;
    const bool waylandDisplay = !environment("WAYLAND_DISPLAY").empty();
    if (platform.empty() && waylandDisplay && environment("XDG_SESSION_TYPE") == "wayland")
        platform = "wayland";
    if (startsWith(platform, "wayland")) {
        if (waylandDisplay)
            return std::nullopt;
        return "no display to pick from: WAYLAND_DISPLAY is not set";
    }
    // Platforms without a window system (offscreen, for instance) need none.
    if (!platform.empty() && !startsWith(platform, "xcb"))
        return std::nullopt;
    const std::string name = options.display.empty() ? environment("DISPLAY") : options.display;
    if (name.empty())
        return "no display to pick from: DISPLAY is not set";
    if (!platform::X11Display::open(name))
        return "no display to pick from: cannot open the X display " + name;
    return std::nullopt;
}

} // namespace tintora::app
