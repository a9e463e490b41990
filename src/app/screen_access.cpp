/*
 * Decides at run time, by the name of the Qt platform, which grabber and locator serve the screen.
 */
#include "app/screen_access.h"

#include "platform/qt_screen_grabber.h"
#include "platform/x11_pointer_locator.h"
#include "platform/x11_screen_grabber.h"

#include <QGuiApplication>

namespace tintora::app {

Screen openScreen() {
    using namespace platform;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto display = X11Display::open())
            return {display, std::make_unique<X11ScreenGrabber>(display),
                    std::make_unique<X11PointerLocator>(display)};
    }
    // Also reached on xcb when no X connection opens; pointer is null here, so callers must test
    // it.
    return {nullptr, std::make_unique<QtScreenGrabber>(), nullptr};
}

} // namespace tintora::app
