#include "platform/screen/open_screen.h"

#include "platform/screen/qt_screen_grabber.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/x11_pointer_locator.h"
#include "platform/screen/x11_screen_grabber.h"

#include <QGuiApplication>

namespace tintora::platform {

ScreenAccess openScreen() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto display = X11Display::open())
            return {std::make_unique<X11ScreenGrabber>(display),
                    std::make_unique<X11PointerLocator>(display)};
    }
    return {std::make_unique<QtScreenGrabber>(), nullptr};
}

} // namespace tintora::platform
