/*
 * Checks the steps that lead from a session's environment to the object that sets the desktop
 * colour. Environment variables become session facts, the facts give a desktop kind, and the kind,
 * together with whether the session is X11, decides which class is made. The colour code tests
 * cover the text form of a colour, from the long value to "#rrggbb" and on to channel fractions.
 * Nothing is written to a known desktop here, since only the type of the chosen object is
 * compared.
 */
#include "platform/desktop/colour_code.h"
#include "platform/desktop/gsettings_background_colour.h"
#include "platform/desktop/linux_desktop_colour.h"
#include "platform/desktop/plasma_colour_wallpaper.h"
#include "platform/desktop/x11_root_background.h"
#include "platform/desktop/xfce_backdrop_colour.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace tintora::platform {
namespace {

TEST(ColourCode, IsTheLowThreeBytesOfTheLongValueRedFirst) {
    // The long value has red in its low byte and the code has red first, so 0x563412 becomes
    // "#123456". The top byte is dropped, also for negative values: -16777216 is 0xff000000 and
    // gives black.
    const struct {
        std::int32_t longColour;
        const char* code;
    } cases[] = {{0x563412, "#123456"},  {0, "#000000"},         {16777215, "#ffffff"},
                 {0x0000ff, "#ff0000"},  {-1, "#ffffff"},        {16777216, "#000000"},
                 {-16777216, "#000000"}, {0x7fffffff, "#ffffff"}};
    for (const auto& c : cases) {
        EXPECT_EQ(colourCodeOf(c.longColour), c.code) << c.longColour;
    }
}

TEST(ColourCode, AcceptsOnlyAHashAndSixHexDigits) {
    for (const char* good : {"#123456", "#abcdef", "#ABCDEF"}) {
        EXPECT_TRUE(isColourCode(good)) << good;
    }
    // Quoted forms are refused too, so a caller has to pass the bare code and not the way a
    // settings tool prints it.
    for (const char* bad : {"", "#", "123456", "#12345", "#1234567", "#12345g", " #123456",
                            "#123456'", "'#123456'", "#12 456", "rgb(1,2,3)"}) {
        EXPECT_FALSE(isColourCode(bad)) << bad;
    }
}

TEST(ColourCode, GivesChannelFractions) {
    // 0x33 is 51, and 51 / 255 is 0.2.
    const ColourFractions colour = fractionsOf("#ff3300");
    EXPECT_DOUBLE_EQ(colour.red, 1.0);
    EXPECT_DOUBLE_EQ(colour.green, 0.2);
    EXPECT_DOUBLE_EQ(colour.blue, 0.0);
}

TEST(DesktopKind, ComesFromTheFirstKnownNameOfTheDesktopList) {
    // The list is split at colons and read from the left, with unknown names skipped:
    // "ubuntu:GNOME" is Gnome, but "XFCE:GNOME" is Xfce. Letter case does not matter, and
    // "GNOMEISH" shows that a known name at the start of a longer one is not enough.
    const struct {
        const char* currentDesktop;
        DesktopKind kind;
    } cases[] = {
        {"GNOME", DesktopKind::Gnome},
        {"ubuntu:GNOME", DesktopKind::Gnome},
        {"GNOME-Classic:GNOME", DesktopKind::Gnome},
        {"gnome-flashback", DesktopKind::Gnome},
        {"Unity:Unity7:ubuntu", DesktopKind::Gnome},
        {"Budgie:GNOME", DesktopKind::Gnome},
        {"X-Cinnamon", DesktopKind::Cinnamon},
        {"Cinnamon", DesktopKind::Cinnamon},
        {"MATE", DesktopKind::Mate},
        {"XFCE", DesktopKind::Xfce},
        {"KDE", DesktopKind::KdePlasma},
        {"kde", DesktopKind::KdePlasma},
        {"XFCE:GNOME", DesktopKind::Xfce},
        {"LXQt", DesktopKind::Other},
        {"openbox", DesktopKind::Other},
        {"", DesktopKind::Other},
        {":", DesktopKind::Other},
        {"GNOMEISH", DesktopKind::Other},
    };
    for (const auto& c : cases) {
        const SessionFacts session = sessionFactsOf({{"XDG_CURRENT_DESKTOP", c.currentDesktop}});
        EXPECT_EQ(desktopKindOf(session), c.kind) << '"' << c.currentDesktop << '"';
    }
}

TEST(DesktopKind, FallsBackOnTheOlderSessionVariables) {
    EXPECT_EQ(desktopKindOf(sessionFactsOf({{"KDE_FULL_SESSION", "true"}})),
              DesktopKind::KdePlasma);
    EXPECT_EQ(desktopKindOf(sessionFactsOf({{"GNOME_DESKTOP_SESSION_ID", "this-is-deprecated"}})),
              DesktopKind::Gnome);
    EXPECT_EQ(desktopKindOf(sessionFactsOf({{"MATE_DESKTOP_SESSION_ID", "this-is-deprecated"}})),
              DesktopKind::Mate);
    // DESKTOP_SESSION holds one session name in place of a list, and it is matched without regard
    // to case as well.
    for (const auto& [name, kind] : {std::pair{"plasma", DesktopKind::KdePlasma},
                                     {"xfce", DesktopKind::Xfce},
                                     {"Xfce", DesktopKind::Xfce},
                                     {"cinnamon", DesktopKind::Cinnamon},
                                     {"gnome", DesktopKind::Gnome},
                                     {"openbox", DesktopKind::Other}}) {
        EXPECT_EQ(desktopKindOf(sessionFactsOf({{"DESKTOP_SESSION", name}})), kind) << name;
    }
    // A known name in the list wins over the older variables.
    EXPECT_EQ(desktopKindOf(
                  sessionFactsOf({{"XDG_CURRENT_DESKTOP", "XFCE"}, {"KDE_FULL_SESSION", "true"}})),
              DesktopKind::Xfce);
}

TEST(MakeDesktopColour, PaintsTheRootOnlyUnderX11OnAnUnknownDesktop) {
    const struct {
        const char* currentDesktop;
        bool x11;
        // GNOME and MATE expect the same class, so this comparison does not tell whose settings
        // the object would write.
        const std::type_info& type;
    } cases[] = {
        {"GNOME", true, typeid(GSettingsBackgroundColour)},
        {"GNOME", false, typeid(GSettingsBackgroundColour)},
        {"MATE", true, typeid(GSettingsBackgroundColour)},
        {"XFCE", true, typeid(XfceBackdropColour)},
        {"KDE", false, typeid(PlasmaColourWallpaper)},
        {"", true, typeid(X11RootBackground)},
        {"openbox", true, typeid(X11RootBackground)},
    };
    for (const auto& c : cases) {
        // An empty DISPLAY counts as no X11 session, which the assertion below confirms before the
        // choice is judged.
        const SessionFacts session = sessionFactsOf(
            {{"XDG_CURRENT_DESKTOP", c.currentDesktop}, {"DISPLAY", c.x11 ? ":0" : ""}});
        ASSERT_EQ(session.x11, c.x11);
        const auto colour = makeDesktopColour(session);
        ASSERT_TRUE(colour);
        // typeid gives the class of the object itself only when applied to a reference of
        // polymorphic type. Applied to the pointer it would name the pointer's type.
        const DesktopColour& chosen = *colour;
        EXPECT_EQ(typeid(chosen), c.type) << c.currentDesktop << " x11=" << c.x11;
    }
    // With both variables set, as in a Wayland session that also runs Xwayland, the X11 root must
    // not be chosen although a display is there.
    const SessionFacts unknownWayland =
        sessionFactsOf({{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}});
    const auto nothing = makeDesktopColour(unknownWayland);
    ASSERT_TRUE(nothing);
    const DesktopColour& fallback = *nothing;
    EXPECT_NE(typeid(fallback), typeid(X11RootBackground));
    // The fallback is still an object that can be called, so callers need no null check. This call
    // only has to return.
    nothing->setBackgroundColour(0x123456);
}

} // namespace
} // namespace tintora::platform
