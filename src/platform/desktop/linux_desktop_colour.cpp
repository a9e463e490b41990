/*
 * Picks the way to set the background colour from facts about the session. desktopKindOf reduces
 * those facts to one kind, and makeDesktopColour builds the setter for it. An unknown desktop
 * falls back to the X11 root window or to a setter that does nothing, so the caller gets an object
 * in every case.
 */
#include "platform/desktop/linux_desktop_colour.h"

#include "platform/desktop/gsettings_background_colour.h"
#include "platform/desktop/plasma_colour_wallpaper.h"
#include "platform/desktop/x11_root_background.h"
#include "platform/desktop/xfce_backdrop_colour.h"

#include <optional>
#include <string>

namespace tintora::platform {
namespace {

// A Wayland desktop this does not know offers no way to set its background.
class NoDesktopColour : public DesktopColour {
public:
    void setBackgroundColour(std::int32_t) override {}
};

// Compares case-sensitively, so names must arrive in lower case; "GNOME" would match nothing.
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

} // namespace

DesktopKind desktopKindOf(const SessionFacts& session) {
    // An unknown name is skipped, not final: the list {"foo", "mate"} gives Mate.
    for (const std::string& name : session.desktops) {
        if (const auto kind = kindOfName(name)) {
            return *kind;
        }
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
    // Prefixes are tested here because kindOfName compares these names whole: "xfce4" or
    // "plasmawayland" would not match there.
    const std::string& desktopSession = session.desktopSession;
    if (desktopSession.starts_with("plasma") || desktopSession.starts_with("kde")) {
        return DesktopKind::KdePlasma;
    }
    if (desktopSession.starts_with("xfce")) {
        return DesktopKind::Xfce;
    }
    return kindOfName(desktopSession).value_or(DesktopKind::Other);
}

std::unique_ptr<DesktopColour> makeDesktopColour(const SessionFacts& session) {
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
    // Known kinds have returned above, so the session type matters only for an unknown desktop.
    if (session.x11) {
        return std::make_unique<X11RootBackground>();
    }
    return std::make_unique<NoDesktopColour>();
}

} // namespace tintora::platform
