#include "app/pick_display_p.h"

#include "platform/screen/wayland_display.h"
#include "platform/screen/x11_display.h"
#include "platform/session/session_facts.h"

namespace tintora::app {

std::optional<std::string> whyNoDisplay(const Options& options) {
    using platform::QtPlatform;
    const platform::SessionFacts session = platform::sessionFactsFromEnvironment();
    switch (platform::expectedQtPlatform(session, options.platform)) {
    case QtPlatform::Wayland:
        if (!session.waylandDisplay)
            return std::string(platform::kWaylandDisplayVariable) + " is not set";
        if (!platform::waylandDisplayAnswers())
            return std::string("cannot connect to the Wayland display that ") +
                   platform::kWaylandDisplayVariable + " names";
        return std::nullopt;
    case QtPlatform::Other:
        // Platforms without a window system (offscreen, for instance) need none.
        return std::nullopt;
    case QtPlatform::X11:
    case QtPlatform::None:
        break;
    }
    const std::string name = options.display.empty() ? session.x11Display : options.display;
    if (name.empty())
        return std::string(platform::kX11DisplayVariable) + " is not set";
    if (!platform::X11Display::open(name))
        return "cannot open the X display " + name;
    return std::nullopt;
}

} // namespace tintora::app
