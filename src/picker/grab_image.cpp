#include "picker/grab_image.h"

namespace tintora::picker {

Picture GrabWindowImage(platform::ScreenGrabber& grabber, platform::ScreenGrabber::WindowId window,
                        int client, int left, int top, int width, int height) {
    const auto area = grabber.windowArea(window, client != 0);
    if (!area)
        return {};
    return Picture(grabber.grab({area->left + left, area->top + top, width, height}));
}

Picture GrabDesktopImage(platform::ScreenGrabber& grabber) {
    // The size comes in device pixels from the display itself, so a scale
    // factor that makes a pixel a fraction of a logical unit changes nothing.
    const auto screen = grabber.screenSize();
    if (!screen)
        return {};
    return GrabWindowImage(grabber, grabber.desktopWindow(), 0, 0, 0, screen->width,
                           screen->height);
}

} // namespace tintora::picker
