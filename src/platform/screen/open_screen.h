#pragma once

#include "platform/api/pointer_locator.h"
#include "platform/api/screen_grabber.h"
#include "platform/session/session_facts.h"

#include <memory>

namespace tintora::platform {

// The screen and the pointer as the running platform gives them: from the X
// server through a connection of our own on X11, else as Qt sees the screen
// (with no device-pixel pointer). The session's capture route decides which
// copy; in a Wayland session the copy that counts comes later, from the
// compositor's side, and this one goes unused.
struct ScreenAccess {
    std::unique_ptr<ScreenGrabber> grabber;
    std::unique_ptr<PointerLocator> pointer;
};

// Takes the facts as the running Qt application completes them.
ScreenAccess openScreen(const SessionFacts& session);

} // namespace tintora::platform
