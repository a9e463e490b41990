#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::platform {

// The variables that name the displays, for messages that say which is missing.
inline constexpr const char* kX11DisplayVariable = "DISPLAY";
inline constexpr const char* kWaylandDisplayVariable = "WAYLAND_DISPLAY";

// The compositors (or X11 window managers) whose families capture the screen
// each their own way.
enum class CompositorFamily { Gnome, Kde, Wlroots, Other };

// A Qt platform plugin, by what it connects to; None before the Qt
// application exists.
enum class QtPlatform { None, X11, Wayland, Other };

// What the session is. The first part is read from the environment before
// the Qt application exists; the last from Qt once it runs.
struct SessionFacts {
    std::string x11Display;       // the X display's name; empty when none is named
    bool waylandDisplay = false;  // a Wayland display is named
    bool declaredWayland = false; // the session's own type says Wayland
    // A Wayland session: its type says so or a Wayland display is named, or
    // (from Qt) the program runs on Wayland or on Xwayland.
    bool wayland = false;
    // An X display whose root window is what the screen shows: named, and no
    // Wayland session.
    bool x11 = false;
    std::string qtPlatformAsked;       // the Qt platform the environment names; may be empty
    std::vector<std::string> desktops; // the session's desktop names, in lower case, in order
    std::string desktopSession;        // the older name of the session, in lower case
    bool kdeFullSession = false;
    bool gnomeSessionId = false; // GNOME's older session id is set
    bool mateSessionId = false;  // MATE's older session id is set
    CompositorFamily compositor = CompositorFamily::Other;

    QtPlatform qtPlatform = QtPlatform::None;
    std::string qtPlatformName; // as Qt names it; empty before the Qt application exists
    bool onXwayland = false;    // the program itself on Qt's X11 platform, served by Xwayland
};

// Environment variables by name; an unset variable is missing or empty.
using SessionVariables = std::map<std::string, std::string, std::less<>>;

// The facts that the variables tell, as before the Qt application exists.
SessionFacts sessionFactsOf(const SessionVariables& variables);
// The same, from this process's environment.
SessionFacts sessionFactsFromEnvironment();

// The plugin that a Qt platform name ("xcb", "wayland-egl", ...) loads.
QtPlatform qtPlatformOfName(std::string_view name);

// The platform the Qt application is going to load: the one named on the
// command line, else in the environment, else Qt's own choice, which is
// Wayland only where the session's type says so and a Wayland display is
// named.
QtPlatform expectedQtPlatform(const SessionFacts& facts, std::string_view namedPlatform);

} // namespace tintora::platform
