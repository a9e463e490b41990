#include "app/pick_display_p.h"

#include "platform/screen/wayland_display.h"
#include "platform/screen/x11_display.h"
#include "platform/session/session_facts.h"

#include <QCoreApplication>

namespace tintora::app {

namespace {

//: Why there is no display, after "no display: "; %1 is an environment variable.
QString notSet(const char* variable) {
    return QCoreApplication::translate("CommandLine", "%1 is not set").arg(QLatin1String(variable));
}

} // namespace

std::optional<std::string> whyNoDisplay(const Options& options) {
    using platform::QtPlatform;
    const platform::SessionFacts session = platform::sessionFactsFromEnvironment();
    switch (platform::expectedQtPlatform(session, options.platform)) {
    case QtPlatform::Wayland:
        if (!session.waylandDisplay)
            return notSet(platform::kWaylandDisplayVariable).toStdString();
        if (!platform::waylandDisplayAnswers())
            //: Why there is no display, after "no display: "; %1 is an environment
            //: variable.
            return QCoreApplication::translate("CommandLine",
                                               "cannot connect to the Wayland display that %1 "
                                               "names")
                .arg(QLatin1String(platform::kWaylandDisplayVariable))
                .toStdString();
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
        return notSet(platform::kX11DisplayVariable).toStdString();
    if (!platform::X11Display::open(name))
        //: Why there is no display, after "no display: "; %1 is the display's name (":99").
        return QCoreApplication::translate("CommandLine", "cannot open the X display %1")
            .arg(QString::fromStdString(name))
            .toStdString();
    return std::nullopt;
}

} // namespace tintora::app
