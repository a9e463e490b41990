/*
 * Checks how environment variables, and later Qt's platform name and screen names, become session
 * facts, and how those facts choose the way the screen is captured. The variables are first turned
 * into SessionFacts, withQtPlatform then corrects them with what Qt reports, and captureRouteFor
 * reads the result. Each test is a table of inputs and expected answers, and prints enough of the
 * row to identify it when it fails. One test changes the real process environment; the tests after
 * it hand their variables over as maps.
 */
#include "platform/session/capture_route.h"
#include "platform/session/running_session.h"
#include "platform/session/session_facts.h"
#include "platform/session/session_type.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace tintora::platform {
namespace {

TEST(SessionType, WaylandWhenEitherVariableSaysSo) {
    struct Case {
        const char* sessionType;
        const char* waylandDisplay;
        bool wayland;
    };
    // Either variable is enough, and a Wayland display outweighs a session type of x11. The type
    // is compared without regard to case but as a whole word, so "WAYLAND" counts and
    // "Wayland-ish" does not.
    const Case cases[] = {
        {"wayland", nullptr, true},      {"x11", "wayland-0", true}, {nullptr, "wayland-1", true},
        {"x11", nullptr, false},         {"tty", "", false},         {nullptr, nullptr, false},
        {"Wayland-ish", nullptr, false}, {"Wayland", nullptr, true}, {"WAYLAND", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWaylandSession(c.sessionType, c.waylandDisplay), c.wayland)
            << (c.sessionType ? c.sessionType : "(unset)") << " / "
            << (c.waylandDisplay ? c.waylandDisplay : "(unset)");
}

// A Wayland session commonly sets DISPLAY too, for Xwayland, and capturing that display would miss
// native Wayland windows. So DISPLAY counts only when neither Wayland variable speaks against it.
TEST(SessionEnvironment, CountsAnXDisplayOnlyOutsideWayland) {
    const struct {
        const char* display;
        const char* waylandDisplay;
        const char* sessionType;
        bool x11;
    } cases[] = {
        {":0", nullptr, "x11", true},      {":0", nullptr, nullptr, true},
        {":0", nullptr, "Wayland", false}, {":0", "wayland-0", nullptr, false},
        {nullptr, nullptr, "x11", false},  {"", nullptr, "x11", false},
    };
    // A null value removes the variable, so neither the previous row nor the session running the
    // tests leaks into a case.
    auto put = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const auto& c : cases) {
        put("DISPLAY", c.display);
        put("WAYLAND_DISPLAY", c.waylandDisplay);
        put("XDG_SESSION_TYPE", c.sessionType);
        // The doubled colon and the capitals are deliberate input: the list is split at colons,
        // the empty part between them is dropped and the names are lowered, leaving "x-cinnamon"
        // and "extra".
        setenv("XDG_CURRENT_DESKTOP", "X-Cinnamon::Extra", 1);
        const SessionFacts session = sessionFactsFromEnvironment();
        EXPECT_EQ(session.x11, c.x11)
            << (c.display ? c.display : "-") << ' ' << (c.waylandDisplay ? c.waylandDisplay : "-")
            << ' ' << (c.sessionType ? c.sessionType : "-");
        EXPECT_EQ(session.desktops, (std::vector<std::string>{"x-cinnamon", "extra"}));
    }
}

TEST(SessionFacts, NameTheCompositorFamilyFromTheDesktopList) {
    // Entries are matched as whole names in any case, so "GNOMEISH" stays Other while
    // "ubuntu:GNOME" is found by its second entry. In "wlroots:KDE" the KDE entry wins although it
    // comes second. The desktop's own variables step in when the list is absent or names no known
    // family, as with XFCE beside KDE_FULL_SESSION.
    const struct {
        SessionVariables variables;
        CompositorFamily family;
    } cases[] = {
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}}, CompositorFamily::Gnome},
        {{{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, CompositorFamily::Gnome},
        {{{"XDG_CURRENT_DESKTOP", "GNOME-Classic:GNOME"}}, CompositorFamily::Gnome},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}}, CompositorFamily::Kde},
        {{{"XDG_CURRENT_DESKTOP", "kde"}}, CompositorFamily::Kde},
        {{{"XDG_CURRENT_DESKTOP", "sway"}}, CompositorFamily::Wlroots},
        {{{"XDG_CURRENT_DESKTOP", "Hyprland"}}, CompositorFamily::Wlroots},
        {{{"XDG_CURRENT_DESKTOP", "wlroots:KDE"}}, CompositorFamily::Kde},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}}, CompositorFamily::Other},
        {{{"XDG_CURRENT_DESKTOP", "GNOMEISH"}}, CompositorFamily::Other},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}, {"KDE_FULL_SESSION", "true"}}, CompositorFamily::Kde},
        {{{"GNOME_DESKTOP_SESSION_ID", "x"}}, CompositorFamily::Gnome},
        {{}, CompositorFamily::Other},
    };
    for (const auto& c : cases) {
        // Looked up only for the failure message, since some rows have no desktop list.
        const auto desktops = c.variables.find("XDG_CURRENT_DESKTOP");
        EXPECT_EQ(sessionFactsOf(c.variables).compositor, c.family)
            << (desktops == c.variables.end() ? "(no list)" : desktops->second);
    }
}

// Before Qt starts, the platform it will load decides which display a pick needs.
TEST(SessionFacts, ForeseeTheQtPlatformAsQtChoosesIt) {
    // This is stricter than the session test above: Wayland is foreseen from the session only when
    // both the type and the display are set, and either one alone still gives X11. QT_QPA_PLATFORM
    // overrides the session, and a platform named by the caller overrides both, so "offscreen" in
    // the variable with "Wayland" named gives Wayland. A suffix such as that of "wayland-egl" does
    // not change the family.
    const struct {
        SessionVariables variables;
        const char* named;
        QtPlatform platform;
    } cases[] = {
        {{}, "", QtPlatform::X11},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, "", QtPlatform::X11},
        {{{"XDG_SESSION_TYPE", "wayland"}}, "", QtPlatform::X11},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "",
         QtPlatform::Wayland},
        {{{"XDG_SESSION_TYPE", "WayLand"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "",
         QtPlatform::Wayland},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "xcb",
         QtPlatform::X11},
        {{{"QT_QPA_PLATFORM", "XCB"}, {"XDG_SESSION_TYPE", "wayland"}}, "", QtPlatform::X11},
        {{{"QT_QPA_PLATFORM", "wayland-egl"}}, "", QtPlatform::Wayland},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, "", QtPlatform::Other},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, "Wayland", QtPlatform::Wayland},
        {{}, "minimal", QtPlatform::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expectedQtPlatform(sessionFactsOf(c.variables), c.named), c.platform)
            << "named " << c.named << ", " << c.variables.size() << " variables";
}

// The environment, then Qt's platform and screens, and the route they choose.
TEST(CaptureRoute, FollowsTheSessionAsQtCompletesIt) {
    const SessionVariables x11Session = {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}};
    // DISPLAY is present here as well, so the rows using this session prove that it does not make
    // the facts say X11.
    const SessionVariables waylandSession = {
        {"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}};
    // There is no Wayland display here, so the session type, in capitals, has to be enough by
    // itself.
    const SessionVariables declaredOnly = {{"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "WAYLAND"}};
    // A Wayland session goes to KWin under KDE and to the portal otherwise, even when Qt runs
    // offscreen. Outside Wayland, the root window is captured only if Qt itself uses xcb; "X11,
    // offscreen" keeps x11 true and still gets Qt's grabber. In "Xwayland, its screens alone" just
    // DISPLAY is set, but xcb with a screen called "xwayland1" turns wayland and onXwayland on and
    // x11 off, which leads to the portal. KDE on X11 takes the root window like any other X11
    // desktop.
    const struct {
        const char* what;
        SessionVariables variables;
        const char* platform;
        std::vector<std::string> screens;
        bool wayland, x11, onXwayland;
        CaptureRoute route;
    } cases[] = {
        {"X11", x11Session, "xcb", {"HDMI-1"}, false, true, false, CaptureRoute::X11Root},
        {"X11, Qt's name in capitals",
         x11Session,
         "XCB",
         {},
         false,
         true,
         false,
         CaptureRoute::X11Root},
        {"X11, offscreen",
         x11Session,
         "offscreen",
         {},
         false,
         true,
         false,
         CaptureRoute::QtGrabber},
        {"Wayland", waylandSession, "wayland", {"DP-1"}, true, false, false, CaptureRoute::Portal},
        {"Xwayland", waylandSession, "xcb", {"XWAYLAND0"}, true, false, true, CaptureRoute::Portal},
        {"Xwayland, type alone",
         declaredOnly,
         "xcb",
         {"screen"},
         true,
         false,
         true,
         CaptureRoute::Portal},
        {"Xwayland, its screens alone",
         {{"DISPLAY", ":1"}},
         "xcb",
         {"xwayland1"},
         true,
         false,
         true,
         CaptureRoute::Portal},
        {"Wayland platform, no variables",
         {},
         "wayland-egl",
         {},
         true,
         false,
         false,
         CaptureRoute::Portal},
        {"offscreen in a Wayland session",
         waylandSession,
         "offscreen",
         {},
         true,
         false,
         false,
         CaptureRoute::Portal},
        {"KDE Plasma on Wayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_CURRENT_DESKTOP", "KDE"}},
         "wayland",
         {"Virtual-0"},
         true,
         false,
         false,
         CaptureRoute::KWin},
        {"KDE Plasma, the app on Xwayland",
         {{"DISPLAY", ":1"}, {"KDE_FULL_SESSION", "true"}},
         "xcb",
         {"XWAYLAND0"},
         true,
         false,
         true,
         CaptureRoute::KWin},
        {"KDE Plasma on X11",
         {{"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "KDE"}, {"XDG_SESSION_TYPE", "x11"}},
         "xcb",
         {"DP-1"},
         false,
         true,
         false,
         CaptureRoute::X11Root},
        {"nothing", {}, "minimal", {}, false, false, false, CaptureRoute::QtGrabber},
    };
    for (const auto& c : cases) {
        // The order matters: the facts from the variables come first, and Qt's answer may then
        // overturn them.
        const SessionFacts facts =
            withQtPlatform(sessionFactsOf(c.variables), c.platform, c.screens);
        EXPECT_EQ(facts.wayland, c.wayland) << c.what;
        EXPECT_EQ(facts.x11, c.x11) << c.what;
        EXPECT_EQ(facts.onXwayland, c.onXwayland) << c.what;
        // The name is kept as Qt gave it: the row with "XCB" expects the capitals back, though its
        // route is the same as for "xcb".
        EXPECT_EQ(facts.qtPlatformName, c.platform) << c.what;
        EXPECT_EQ(captureRouteFor(facts), c.route) << c.what;
    }
}

} // namespace
} // namespace tintora::platform
