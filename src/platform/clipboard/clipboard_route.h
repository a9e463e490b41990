#pragma once

#include <QString>

namespace tintora::platform {

// How a text put on the clipboard outlives the program that put it there.
enum class ClipboardRoute {
    // wl-copy sets the Wayland clipboard through the compositor's data
    // control and serves it from a process of its own until another program
    // copies; the compositor hands it to X programs on its Xwayland.
    WlCopy,
    // The X server's clipboard manager takes the text as the program ends.
    ClipboardManager,
    // A holder process (the program once more) serves the text on an X
    // display until another program takes the clipboard.
    Holder,
    // Nothing here can keep it: a Wayland clipboard without data control
    // and without Xwayland, where only the compositor might.
    None,
};

struct ClipboardFacts {
    bool waylandSession = false; // the desktop session is a Wayland one
    bool dataControl = false;    // its compositor offers data control
    bool wlCopy = false;         // wl-copy is installed
    QString platform;            // the Qt platform the app runs on ("xcb", "wayland", ...)
    bool xDisplay = false;       // an X display (Xwayland in a Wayland session) is set
    bool managerRuns = false;    // the X display has a clipboard manager
};

// The route for a session: wl-copy wherever the compositor lets it serve the
// clipboard (then also for an app on Xwayland, whose clipboard some
// compositors, sway among them, never hand to Wayland programs); else the X
// clipboard manager, except where a compositor's own X window manager claims
// that role only to drop the text (sway); else a holder on X (on Xwayland
// for an app on Wayland: GNOME's mutter hands that clipboard on and keeps it).
ClipboardRoute chooseClipboardRoute(const ClipboardFacts& facts);

// The Qt platform a holder runs on for the route Holder.
QString holderPlatform(const ClipboardFacts& facts);

} // namespace tintora::platform
