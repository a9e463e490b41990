#pragma once

#include "platform/api/pointer_locator.h"
#include "platform/api/screen_grabber.h"

#include <memory>

namespace tintora::platform {

// The screen and the pointer as the running platform gives them: from the X
// server through a connection of our own on X11, else as Qt sees the screen
// (with no device-pixel pointer). The one place that chooses between them.
struct ScreenAccess {
    std::unique_ptr<ScreenGrabber> grabber;
    std::unique_ptr<PointerLocator> pointer;
};

// Needs the QGuiApplication.
ScreenAccess openScreen();

} // namespace tintora::platform
