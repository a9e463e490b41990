#pragma once

#include "platform/api/screen_grabber.h"

namespace tintora::platform {

// The screen as Qt's platform plugin copies it, for platforms other than X11
// (the offscreen platform of the tests composes the app's own windows).
class QtScreenGrabber final : public ScreenGrabber {
public:
    WindowId desktopWindow() const override { return 0; }
    std::optional<ScreenRect> screenSize() override;
    std::optional<ScreenRect> windowArea(WindowId window, bool clientArea) override;
    std::shared_ptr<const CapturedPixels> grab(const ScreenRect& rect) override;
};

} // namespace tintora::platform
