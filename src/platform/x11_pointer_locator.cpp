/*
 * Asks the X server for the pointer's place through XQueryPointer, and gives no position when
 * there is no display connection.
 */
#include "x11_pointer_locator.h"

#include "x11_display.h"

#include <X11/Xlib.h>

namespace tintora::platform {

X11PointerLocator::X11PointerLocator(std::shared_ptr<X11Display> display)
    : display_(std::move(display)) {}

std::optional<DevicePoint> X11PointerLocator::devicePosition() {
    if (!display_)
        return std::nullopt;
    Display* dpy = display_->display();
    // Xlib writes through every one of these pointers, so the results that go unused need
    // variables too.
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    if (XQueryPointer(dpy, DefaultRootWindow(dpy), &rootReturn, &child, &rootX, &rootY, &windowX,
                      &windowY, &mask) == False)
        return std::nullopt; // the pointer is on another screen
    return DevicePoint{rootX, rootY};
}

} // namespace tintora::platform
