#pragma once

#include "platform/pointer_locator.h"
#include "platform/screen_grabber.h"
#include "platform/x11_display.h"

#include <memory>

namespace tintora::app {

// The screen and the pointer: from the X server on X11, else as Qt sees them.
// display is the X connection they share, null off X11.
struct Screen {
    std::shared_ptr<platform::X11Display> display;
    std::unique_ptr<platform::ScreenGrabber> grabber;
    std::unique_ptr<platform::PointerLocator> pointer;
};

// Needs the QApplication.
Screen openScreen();

} // namespace tintora::app
