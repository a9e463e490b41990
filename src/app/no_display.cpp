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

// Qt reads -platform with one dash or two, its value the next argument.
bool namesPlatform(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

} // namespace

std::optional<int> refuseWithoutDisplay(int argc, const char* const* argv, std::ostream& err) {
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM") ||
        namesPlatform(argc, argv))
        return std::nullopt;
    err << "tintora: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
    return kExitNoDisplay;
}

} // namespace tintora::app
