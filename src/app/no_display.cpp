#include "app/no_display_p.h"

#include "platform/session/session_facts.h"

#include <ostream>
#include <string_view>

#include <QCoreApplication>

namespace tintora::app {

namespace {

// Qt reads -platform and -display with one dash or two, each with its value
// in the next argument.
bool namesPlatformOrDisplay(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == "-platform" || argument == "-display")
            return true;
    }
    return false;
}

} // namespace

bool displayNamed(int argc, const char* const* argv) {
    const platform::SessionFacts session = platform::sessionFactsFromEnvironment();
    return !session.x11Display.empty() || session.waylandDisplay ||
           !session.qtPlatformAsked.empty() || namesPlatformOrDisplay(argc, argv);
}

void tellNoDisplayNamed(std::ostream& err) {
    //: A line on standard error, after "tintora: "; %1 and %2 are the names of
    //: environment variables.
    err << "tintora: "
        << QCoreApplication::translate("CommandLine", "no display: neither %1 nor %2 is set")
               .arg(QLatin1String(platform::kX11DisplayVariable),
                    QLatin1String(platform::kWaylandDisplayVariable))
               .toStdString()
        << '\n';
}

} // namespace tintora::app
