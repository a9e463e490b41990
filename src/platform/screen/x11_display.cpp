#include "platform/screen/x11_display.h"

#include <X11/Xlib.h>

namespace tintora::platform {

namespace {
// Xlib's error handler is process-wide; requests run one batch at a time on
// the user-interface thread, so one flag is enough.
bool errorSeen = false;
XErrorHandler previousHandler = nullptr;

int rememberError(Display* /*display*/, XErrorEvent* /*event*/) {
    errorSeen = true;
    return 0;
}
} // namespace

std::shared_ptr<X11Display> X11Display::open(const std::string& name) {
    Display* display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (display == nullptr)
        return nullptr;
    return std::shared_ptr<X11Display>(new X11Display(display));
}

X11Display::~X11Display() {
    XCloseDisplay(display_);
}

void X11Display::beginTrap() {
    XSync(display_, False);
    errorSeen = false;
    previousHandler = XSetErrorHandler(rememberError);
}

bool X11Display::endTrap() {
    XSync(display_, False);
    XSetErrorHandler(previousHandler);
    return !errorSeen;
}

} // namespace tintora::platform
