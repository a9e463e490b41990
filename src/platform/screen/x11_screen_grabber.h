#pragma once

#include "platform/api/screen_grabber.h"

#include <memory>

namespace tintora::platform {

class X11Display;

// The screen of an X server, copied with one request per capture: MIT-SHM's
// XShmGetImage into shared memory that the block then owns, or plain
// XGetImage where the server lacks the extension or cannot attach our memory
// (a remote display). A 24-bit true-colour screen's bytes are kept as the
// server sends them; other visuals are converted to the block's layout.
class X11ScreenGrabber final : public ScreenGrabber {
public:
    enum class Transfer { SharedMemory, Plain };

    // With useSharedMemory false every capture takes the plain path.
    explicit X11ScreenGrabber(std::shared_ptr<X11Display> display, bool useSharedMemory = true);
    ~X11ScreenGrabber() override;

    WindowId desktopWindow() const override;
    std::optional<ScreenRect> screenSize() override;
    std::optional<ScreenRect> windowArea(WindowId window, bool clientArea) override;
    std::shared_ptr<const CapturedPixels> grab(const ScreenRect& rect) override;

    // How the last successful capture reached its pixels.
    std::optional<Transfer> lastTransfer() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace tintora::platform
