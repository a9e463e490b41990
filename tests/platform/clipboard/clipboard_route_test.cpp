#include "platform/clipboard/clipboard_route.h"

#include <gtest/gtest.h>

using namespace tintora::platform;

namespace {

// How --copy's text outlives the command, on the sessions it meets.
TEST(ClipboardRoute, EachSessionGetsAHolderThatHolds) {
    struct Case {
        const char* session;
        ClipboardFacts facts;
        ClipboardRoute route;
    };
    // Facts: Wayland session, data control, wl-copy, platform, X display, manager.
    const Case cases[] = {
        {"sway, app on Wayland",
         {true, true, true, "wayland", false, false},
         ClipboardRoute::WlCopy},
        {"sway with Xwayland, app on X",
         {true, true, true, "xcb", true, true},
         ClipboardRoute::WlCopy},
        {"KDE, app on Wayland", {true, true, true, "wayland", true, false}, ClipboardRoute::WlCopy},
        {"GNOME, app on Wayland",
         {true, false, true, "wayland", true, false},
         ClipboardRoute::Holder},
        {"GNOME, app on X",
         {true, false, true, "xcb", true, true},
         ClipboardRoute::ClipboardManager},
        {"sway without wl-copy, app on X",
         {true, true, false, "xcb", true, true},
         ClipboardRoute::Holder},
        {"sway without wl-copy or Xwayland",
         {true, true, false, "wayland", false, false},
         ClipboardRoute::None},
        {"X11 with a manager",
         {false, false, true, "xcb", true, true},
         ClipboardRoute::ClipboardManager},
        {"X11 without one", {false, false, false, "xcb", true, false}, ClipboardRoute::Holder},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseClipboardRoute(c.facts), c.route) << c.session;
    // A holder for an app on Wayland serves on Xwayland, where it can own the clipboard.
    EXPECT_EQ(holderPlatform({true, false, false, "wayland", true, false}), "xcb");
    EXPECT_EQ(holderPlatform({false, false, false, "xcb", true, false}), "xcb");
}

} // namespace
