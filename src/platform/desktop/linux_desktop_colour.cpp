#include "platform/desktop/linux_desktop_colour.h"

#include "platform/desktop/gsettings_background_colour.h"
#include "platform/desktop/plasma_colour_wallpaper.h"
#include "platform/desktop/x11_root_background.h"
#include "platform/desktop/xfce_backdrop_colour.h"
#include "platform/session/session_type.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace tintora::platform {
namespace {

// A Wayland desktop this does not know offers no way to set its background.
class NoDesktopColour : public DesktopColour {
public:
    void setBackgroundColour(std::int32_t) override {}
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<DesktopKind> kindOfName(const std::string& name) {
    if (name == "gnome" || name.starts_with("gnome-") || name == "unity" || name == "budgie") {
        return DesktopKind::Gnome;
    }
    if (name == "x-cinnamon" || name == "cinnamon") {
        return DesktopKind::Cinnamon;
    }
    if (name == "mate") {
        return DesktopKind::Mate;
    }
    if (name == "xfce") {
        return DesktopKind::Xfce;
    }
    if (name == "kde") {
        return DesktopKind::KdePlasma;
    }
    return std::nullopt;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

SessionEnvironment sessionEnvironmentFromProcess() {
    SessionEnvironment session;
    session.currentDesktop = variable("XDG_CURRENT_DESKTOP");
    session.desktopSession = variable("DESKTOP_SESSION");
    session.kdeFullSession = !variable("KDE_FULL_SESSION").empty();
    session.gnomeSessionId = !variable("GNOME_DESKTOP_SESSION_ID").empty();
    session.mateSessionId = !variable("MATE_DESKTOP_SESSION_ID").empty();
    // Under Wayland the X display is XWayland's, whose root nobody sees.
    session.x11 = !variable("DISPLAY").empty() && !isWaylandSession(std::getenv("XDG_SESSION_TYPE"),
                                                                    std::getenv("WAYLAND_DISPLAY"));
    return session;
}

DesktopKind desktopKindOf(const SessionEnvironment& session) {
    std::string_view rest = session.currentDesktop;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        if (const auto kind = kindOfName(lowerCase(rest.substr(0, colon)))) {
            return *kind;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    if (session.kdeFullSession) {
        return DesktopKind::KdePlasma;
    }
    if (session.gnomeSessionId) {
        return DesktopKind::Gnome;
    }
    if (session.mateSessionId) {
        return DesktopKind::Mate;
    }
    const std::string desktopSession = lowerCase(session.desktopSession);
    if (desktopSession.starts_with("plasma") || desktopSession.starts_with("kde")) {
        return DesktopKind::KdePlasma;
    }
    if (desktopSession.starts_with("xfce")) {
        return DesktopKind::Xfce;
    }
    return kindOfName(desktopSession).value_or(DesktopKind::Other);
}

std::unique_ptr<DesktopColour> makeDesktopColour(const SessionEnvironment& session) {
    switch (desktopKindOf(session)) {
    case DesktopKind::Gnome:
        return std::make_unique<GSettingsBackgroundColour>(gnomeBackground());
    case DesktopKind::Cinnamon:
        return std::make_unique<GSettingsBackgroundColour>(cinnamonBackground());
    case DesktopKind::Mate:
        return std::make_unique<GSettingsBackgroundColour>(mateBackground());
    case DesktopKind::Xfce:
        return std::make_unique<XfceBackdropColour>();
    case DesktopKind::KdePlasma:
        return std::make_unique<PlasmaColourWallpaper>();
    case DesktopKind::Other:
        break;
    }
    if (session.x11) {
        return std::make_unique<X11RootBackground>();
    }
    return std::make_unique<NoDesktopColour>();
}

std::unique_ptr<DesktopColour> makeDesktopColour() {
    return makeDesktopColour(sessionEnvironmentFromProcess());
}

} // namespace tintora::platform
