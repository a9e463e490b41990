#include "app/no_display.h"

#include <cstdlib>
#include <ostream>
#include <string_view>

namespace tintora::app {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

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
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM") ||
        namesPlatformOrDisplay(argc, argv))
        return std::nullopt;
    err << "tintora: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
    return kExitNoDisplay;
}

} // namespace tintora::app
