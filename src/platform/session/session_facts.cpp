/*
 * Turns the session's environment variables into one SessionFacts value.
 * sessionFactsFromEnvironment copies the variables into a map, and sessionFactsOf derives the
 * facts from that map alone, so the same rules hold for any set of values passed in. The
 * compositor family comes last, from facts filled in before it. The two functions on Qt platforms
 * work on a name or on finished facts and read no environment.
 */
#include "platform/session/session_facts.h"
#include "platform/session/letter_case_p.h"

#include "platform/session/session_type.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace tintora::platform {

namespace {

constexpr const char* kSessionTypeVariable = "XDG_SESSION_TYPE";
constexpr const char* kCurrentDesktopVariable = "XDG_CURRENT_DESKTOP";
constexpr const char* kDesktopSessionVariable = "DESKTOP_SESSION";
constexpr const char* kQtPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kKdeFullSessionVariable = "KDE_FULL_SESSION";
constexpr const char* kGnomeSessionIdVariable = "GNOME_DESKTOP_SESSION_ID";
constexpr const char* kMateSessionIdVariable = "MATE_DESKTOP_SESSION_ID";

// Only the names listed here are copied from the environment; a variable that sessionFactsOf reads
// but this list lacks would count as unset.
constexpr std::array kVariables = {
    kX11DisplayVariable,     kWaylandDisplayVariable, kSessionTypeVariable,
    kCurrentDesktopVariable, kDesktopSessionVariable, kQtPlatformVariable,
    kKdeFullSessionVariable, kGnomeSessionIdVariable, kMateSessionIdVariable,
};

std::string valueOf(const SessionVariables& variables, std::string_view name) {
    const auto found = variables.find(name);
    return found == variables.end() ? std::string() : found->second;
}

// The desktop list is ':'-separated ("ubuntu:GNOME"); its empty names are no names.
std::vector<std::string> desktopNames(std::string_view list) {
    std::vector<std::string> names;
    // With "ubuntu::GNOME" the colon at 6 yields ubuntu, the next one, now at 0, yields nothing,
    // and the rest, with no colon left, yields gnome.
    while (!list.empty()) {
        const auto colon = list.find(':');
        if (colon != 0)
            names.push_back(asciiLowerCase(list.substr(0, colon)));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return names;
}

// Expects a name already in lower case, as desktopNames gives it. The prefix takes in names such
// as gnome-classic; the other names must match whole.
std::optional<CompositorFamily> familyOfDesktop(std::string_view name) {
    if (name == "gnome" || name.starts_with("gnome-"))
        return CompositorFamily::Gnome;
    if (name == "kde")
        return CompositorFamily::Kde;
    for (std::string_view wlroots : {"sway", "river", "wayfire", "labwc", "hyprland", "dwl"})
        if (name == wlroots)
            return CompositorFamily::Wlroots;
    return std::nullopt;
}

// The first desktop name of a known family decides; without one, the older
// session variables.
CompositorFamily compositorFamilyOf(const SessionFacts& facts) {
    // For "ubuntu:GNOME" the name ubuntu has no known family, so the loop goes on to gnome.
    for (const std::string& name : facts.desktops)
        if (const auto family = familyOfDesktop(name))
            return *family;
    if (facts.kdeFullSession)
        return CompositorFamily::Kde;
    if (facts.gnomeSessionId)
        return CompositorFamily::Gnome;
    return CompositorFamily::Other;
}

} // namespace

SessionFacts sessionFactsOf(const SessionVariables& variables) {
    SessionFacts facts;
    facts.x11Display = valueOf(variables, kX11DisplayVariable);
    const std::string sessionType = valueOf(variables, kSessionTypeVariable);
    const std::string waylandDisplay = valueOf(variables, kWaylandDisplayVariable);
    facts.waylandDisplay = !waylandDisplay.empty();
    facts.declaredWayland = equalsIgnoringCase(sessionType, "wayland");
    facts.wayland = isWaylandSession(sessionType.c_str(), waylandDisplay.c_str());
    // Under Wayland the X display is XWayland's, whose root nobody sees.
    facts.x11 = !facts.x11Display.empty() && !facts.wayland;
    facts.qtPlatformAsked = valueOf(variables, kQtPlatformVariable);
    facts.desktops = desktopNames(valueOf(variables, kCurrentDesktopVariable));
    facts.desktopSession = asciiLowerCase(valueOf(variables, kDesktopSessionVariable));
    facts.kdeFullSession = !valueOf(variables, kKdeFullSessionVariable).empty();
    facts.gnomeSessionId = !valueOf(variables, kGnomeSessionIdVariable).empty();
    facts.mateSessionId = !valueOf(variables, kMateSessionIdVariable).empty();
    // Must follow desktops, kdeFullSession and gnomeSessionId, which compositorFamilyOf reads from
    // the facts.
    facts.compositor = compositorFamilyOf(facts);
    return facts;
}

SessionFacts sessionFactsFromEnvironment() {
    SessionVariables variables;
    for (const char* name : kVariables)
        if (const char* value = std::getenv(name))
            variables.emplace(name, value);
    return sessionFactsOf(variables);
}

// A prefix is enough, since a platform name can carry a variant or options, as wayland-egl does.
QtPlatform qtPlatformOfName(std::string_view name) {
    if (startsWithIgnoringCase(name, "xcb"))
        return QtPlatform::X11;
    if (startsWithIgnoringCase(name, "wayland"))
        return QtPlatform::Wayland;
    return name.empty() ? QtPlatform::None : QtPlatform::Other;
}

QtPlatform expectedQtPlatform(const SessionFacts& facts, std::string_view namedPlatform) {
    // A platform named by the caller outranks QT_QPA_PLATFORM; the session decides only when both
    // are empty.
    const std::string_view named = namedPlatform.empty() ? facts.qtPlatformAsked : namedPlatform;
    if (!named.empty())
        return qtPlatformOfName(named);
    // Wayland needs both the declared session type and a display name; a display name alone still
    // gives X11.
    return facts.declaredWayland && facts.waylandDisplay ? QtPlatform::Wayland : QtPlatform::X11;
}

} // namespace tintora::platform
