#pragma once

#include "app/command_line.h"

#include <optional>
#include <string>

namespace tintora::app {

// Why Qt would find no display to open.
struct NoDisplay {
    enum class Cause {
        NotSet,        // the variable `name` that names the display is not set
        WaylandSilent, // no compositor answers on the Wayland display named
        X11CannotOpen, // the X display `name` cannot be opened
    };
    Cause cause;
    std::string name;
};

// Why Qt would find no display to open, or nothing when it will. Qt aborts
// the process without one, so the program asks first, before Qt starts: the
// platform it will load (-platform, else QT_QPA_PLATFORM, else xcb, or
// wayland in a Wayland session) and whether that display answers.
std::optional<NoDisplay> whyNoDisplay(const Options& options);

// The reason in words, as it follows "no display: " ("cannot open the X
// display :99").
std::string noDisplayReason(const NoDisplay& why);

} // namespace tintora::app
