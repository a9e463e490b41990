#pragma once

#include "picker/picture.h"
#include "platform/api/screen_grabber.h"

namespace tintora::picker {

// Copies a rectangle of a window into a new picture: from its client area when
// client is non-zero, else from its outer top-left corner, frame included.
// (left, top) of that area becomes the picture's (0, 0). An empty picture when
// the window is unknown or nothing could be copied.
Picture GrabWindowImage(platform::ScreenGrabber& grabber, platform::ScreenGrabber::WindowId window,
                        int client, int left, int top, int width, int height);

// The whole screen at its size in device pixels, as it shows at the call.
Picture GrabDesktopImage(platform::ScreenGrabber& grabber);

} // namespace tintora::picker
