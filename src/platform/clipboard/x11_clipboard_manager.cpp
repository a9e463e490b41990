/*
 * Answers by asking the X server for a selection's owner, without contacting the manager itself.
 */
#include "platform/clipboard/x11_clipboard_manager.h"

#include <X11/Xlib.h>

namespace tintora::platform {

bool clipboardManagerRuns(const X11Display& display) {
    Display* dpy = display.display();
    const Atom manager = XInternAtom(dpy, "CLIPBOARD_MANAGER", False);
    return XGetSelectionOwner(dpy, manager) != None;
}

} // namespace tintora::platform
