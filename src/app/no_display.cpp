#include "app/no_display_p.h"

#include "platform/session/session_facts.h"

#include <ostream>
#include <string_view>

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

std::optional<int> refuseWithoutDisplay(int argc, const char* const* argv, std::ostream& err) {
    const platform::SessionFacts session = platform::sessionFactsFromEnvironment();
    if (!session.x11Display.empty() || session.waylandDisplay || !session.qtPlatformAsked.empty() ||
        namesPlatformOrDisplay(argc, argv))
        return std::nullopt;
    err << "tintora: no display: neither " << platform::kX11DisplayVariable << " nor "
        << platform::kWaylandDisplayVariable << " is set\n";
    return kExitNoDisplay;
}

} // namespace tintora::app
