#include "app/pick_display_p.h"

#include "platform/screen/wayland_display.h"
#include "platform/screen/x11_display.h"
#include "platform/session/session_facts.h"

#include <QCoreApplication>

namespace tintora::app {

std::optional<NoDisplay> whyNoDisplay(const Options& options) {
    using platform::QtPlatform;
    const platform::SessionFacts session = platform::sessionFactsFromEnvironment();
    switch (platform::expectedQtPlatform(session, options.platform)) {
    case QtPlatform::Wayland:
        if (!session.waylandDisplay)
            return NoDisplay{NoDisplay::Cause::NotSet, platform::kWaylandDisplayVariable};
        if (!platform::waylandDisplayAnswers())
            return NoDisplay{NoDisplay::Cause::WaylandSilent, platform::kWaylandDisplayVariable};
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
        return NoDisplay{NoDisplay::Cause::NotSet, platform::kX11DisplayVariable};
    if (!platform::X11Display::open(name))
        return NoDisplay{NoDisplay::Cause::X11CannotOpen, name};
    return std::nullopt;
}

std::string noDisplayReason(const NoDisplay& why) {
    const QString name = QString::fromStdString(why.name);
    QString reason;
    switch (why.cause) {
    case NoDisplay::Cause::NotSet:
        //: Why there is no display, after "no display: "; %1 is an environment variable.
        reason = QCoreApplication::translate("CommandLine", "%1 is not set").arg(name);
        break;
    case NoDisplay::Cause::WaylandSilent:
        //: Why there is no display, after "no display: "; %1 is an environment variable.
        reason = QCoreApplication::translate("CommandLine",
                                             "cannot connect to the Wayland display that %1 names")
                     .arg(name);
        break;
    case NoDisplay::Cause::X11CannotOpen:
        //: Why there is no display, after "no display: "; %1 is the display's name (":99").
        reason =
            QCoreApplication::translate("CommandLine", "cannot open the X display %1").arg(name);
        break;
    }
    return reason.toStdString();
}

} // namespace tintora::app
