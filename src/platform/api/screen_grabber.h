#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace tintora::platform {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A block of pixels copied from the screen. Each pixel is 32 bits, 0x00RRGGBB
// in the machine's byte order (the layout of a 24-bit true-colour display, so
// the common case is the server's own bytes); rows are bytesPerLine apart.
// Whoever holds the block owns it: it is freed with its last holder.
class CapturedPixels {
public:
    virtual ~CapturedPixels() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int bytesPerLine() const = 0;
    virtual const unsigned char* bits() const = 0;
};

// Copies what the screen shows, in device pixels, from the desktop's origin.
class ScreenGrabber {
public:
    using WindowId = std::uint64_t;

    virtual ~ScreenGrabber() = default;

    // The window that is the whole screen.
    virtual WindowId desktopWindow() const = 0;
    // The screen's size now (it may change between two calls); nothing when
    // no screen can be read. Only width and height are set.
    virtual std::optional<ScreenRect> screenSize() = 0;
    // Where a window lies on the screen: its client area, or the whole window
    // with the frame that the window manager put around it.
    virtual std::optional<ScreenRect> windowArea(WindowId window, bool clientArea) = 0;
    // One block copy of a rectangle of the screen. Parts of it off the screen
    // read black. Null when nothing could be copied.
    virtual std::shared_ptr<const CapturedPixels> grab(const ScreenRect& rect) = 0;
};

} // namespace tintora::platform
