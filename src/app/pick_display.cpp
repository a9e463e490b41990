#include "app/pick_display_p.h"

#include "platform/screen/x11_display.h"
#include "platform/session/session_facts.h"

namespace tintora::app {

std::optional<std::string> whyNoDisplay(const Options& options) {
    using platform::QtPlatform;
    const platform::SessionFacts session = platform::sessionFactsFromEnvironment();
    switch (platform::expectedQtPlatform(session, options.platform)) {
    case QtPlatform::Wayland:
        if (session.waylandDisplay)
            return std::nullopt;
        return std::string("no display to pick from: ") + platform::kWaylandDisplayVariable +
               " is not set";
    case QtPlatform::Other:
        // Platforms without a window system (offscreen, for instance) need none.
        return std::nullopt;
    case QtPlatform::X11:
    case QtPlatform::None:
        break;
    }
    const std::string name = options.display.empty() ? session.x11Display : options.display;
    if (name.empty())
        return std::string("no display to pick from: ") + platform::kX11DisplayVariable +
               " is not set";
    if (!platform::X11Display::open(name))
        return "no display to pick from: cannot open the X display " + name;
    return std::nullopt;
}

} // namespace tintora::app
