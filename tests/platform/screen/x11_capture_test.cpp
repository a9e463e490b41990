/*
 * Paints known colours on the X server, captures them through the grabber and compares single
 * pixels with what the screen can really show. Painter draws over one connection and the grabber
 * reads over another, so each drawing step must be synchronised with the server before a capture
 * is taken. Every test runs twice, once with shared memory requested and once with plain transfer,
 * and must see the same pixels both ways. The tests repaint the root window and leave it so, which
 * means each one has to paint the background it relies on.
 */
#include "picker/grab_image.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/x11_screen_grabber.h"

#include <chrono>
#include <cstdlib>
#include <thread>

// gtest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

// Captures of a real X server (run under Xvfb: 24-bit, 16-bit, and without
// MIT-SHM). The test paints the root and windows with its own connection.
namespace tintora::picker {
namespace {

using platform::X11Display;
using platform::X11ScreenGrabber;

struct Painter {
    // Must stay declared before dpy, which is initialised from it; it also keeps the display open
    // for as long as the painter lives.
    std::shared_ptr<X11Display> connection = X11Display::open();
    Display* dpy = connection ? connection->display() : nullptr;

    // The pixel value of a colour and the long value that the screen really shows for it.
    std::pair<unsigned long, std::int32_t> colour(int red, int green, int blue) {
        XColor c{};
        // Multiplying by 257 repeats the byte in both halves of the 16-bit channel, so 0xC8
        // becomes 0xC8C8 and 0xFF reaches the full 0xFFFF.
        c.red = std::uint16_t(red * 257);
        c.green = std::uint16_t(green * 257);
        c.blue = std::uint16_t(blue * 257);
        XAllocColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), &c);
        // XAllocColor has overwritten the channels with the nearest colour the visual offers, so
        // on a 16-bit screen the expected value is already rounded. Red sits in the low byte: an
        // exact 0xC8, 0x10, 0x30 gives 0x3010C8.
        return {c.pixel, (c.red >> 8) | (c.green >> 8) << 8 | (c.blue >> 8) << 16};
    }
    Window window(int x, int y, int width, int height, unsigned long background, bool managed) {
        XSetWindowAttributes attributes{};
        attributes.background_pixel = background;
        // An override-redirect window bypasses the window manager and stays exactly where it was
        // put; a managed one may be framed and moved.
        attributes.override_redirect = managed ? False : True;
        const Window w = XCreateWindow(
            dpy, DefaultRootWindow(dpy), x, y, unsigned(width), unsigned(height), 0, CopyFromParent,
            InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
        XSizeHints hints{};
        // Asks a window manager to keep the given position instead of choosing its own.
        hints.flags = USPosition | PPosition;
        hints.x = x;
        hints.y = y;
        XSetWMNormalHints(dpy, w, &hints);
        XMapRaised(dpy, w);
        XSync(dpy, False);
        settle();
        return w;
    }
    // Call this after the window is mapped and settled, since X need not keep what is drawn on an
    // unmapped window.
    void point(Window w, int x, int y, unsigned long pixel) {
        GC gc = XCreateGC(dpy, w, 0, nullptr);
        XSetForeground(dpy, gc, pixel);
        XDrawPoint(dpy, w, gc, x, y);
        XFreeGC(dpy, gc);
        XSync(dpy, False);
    }
    void background(Window w, unsigned long pixel) {
        XSetWindowBackground(dpy, w, pixel);
        // Setting a background does not repaint what is already visible; without the clear, the
        // old colour would still be captured.
        XClearWindow(dpy, w);
        XSync(dpy, False);
    }
    // Lets the window manager frame and place what was mapped.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
};

class X11Capture : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test goes on to use a null
        // display.
        ASSERT_NE(painter.dpy, nullptr) << "needs an X display";
        root = DefaultRootWindow(painter.dpy);
    }
    X11ScreenGrabber grabber{X11Display::open(), GetParam()};
    Painter painter;
    Window root = 0;
};

TEST_P(X11Capture, CopiesTheWholeScreenWithItsWindows) {
    const auto [rootPixel, rootLong] = painter.colour(0x20, 0x40, 0xC0);
    const auto [windowPixel, windowLong] = painter.colour(0xC8, 0x10, 0x30);
    const auto [markPixel, markLong] = painter.colour(0x12, 0x34, 0x56);
    painter.background(root, rootPixel);
    // Unmanaged, so its corner is exactly at (100, 50) and the mark drawn at (10, 20) lies at
    // (110, 70) on the screen.
    const Window w = painter.window(100, 50, 64, 32, windowPixel, false);
    painter.point(w, 10, 20, markPixel);

    const Picture picture = GrabDesktopImage(grabber);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.width(), DisplayWidth(painter.dpy, DefaultScreen(painter.dpy)));
    EXPECT_EQ(picture.height(), DisplayHeight(painter.dpy, DefaultScreen(painter.dpy)));
    EXPECT_EQ(picture.pixelLong(110, 70), markLong);
    EXPECT_EQ(picture.pixelLong(111, 70), windowLong);
    EXPECT_EQ(picture.pixelLong(100, 50), windowLong);
    EXPECT_EQ(picture.pixelLong(99, 50), rootLong);
    EXPECT_EQ(picture.pixelLong(picture.width() - 1, picture.height() - 1), rootLong);
    // With TINTORA_EXPECT_NO_SHM set, the grabber must have fallen back to the plain transfer even
    // though shared memory was requested.
    const bool shared =
        GetParam() && picture.width() > 0 && std::getenv("TINTORA_EXPECT_NO_SHM") == nullptr;
    EXPECT_EQ(grabber.lastTransfer(), shared ? X11ScreenGrabber::Transfer::SharedMemory
                                             : X11ScreenGrabber::Transfer::Plain);
    XDestroyWindow(painter.dpy, w);
}

TEST_P(X11Capture, WindowRectanglesStartAtTheClientAreaOrTheFrame) {
    const auto [windowPixel, windowLong] = painter.colour(0xFF, 0xFF, 0x00);
    const auto [markPixel, markLong] = painter.colour(0x01, 0x02, 0x03);
    const Window w = painter.window(300, 200, 80, 60, windowPixel, true);
    painter.point(w, 10, 20, markPixel);

    const auto client = grabber.windowArea(w, true);
    const auto whole = grabber.windowArea(w, false);
    ASSERT_TRUE(client && whole);
    // The bounds allow equality because without a window manager there is no frame and both areas
    // coincide.
    EXPECT_LE(whole->left, client->left);
    EXPECT_LE(whole->top, client->top);
    EXPECT_GE(whole->width, client->width);

    EXPECT_EQ(GrabWindowImage(grabber, w, 1, 10, 20, 4, 4).pixelLong(0, 0), markLong);
    // Shifts the mark from client to frame coordinates: with a border of 4 on the left and 24 on
    // top, (10, 20) becomes (14, 44).
    const Picture outer = GrabWindowImage(grabber, w, 0, client->left - whole->left + 10,
                                          client->top - whole->top + 20, 4, 4);
    EXPECT_EQ(outer.pixelLong(0, 0), markLong);
    EXPECT_EQ(outer.pixelLong(1, 0), windowLong);
    EXPECT_TRUE(GrabWindowImage(grabber, 0x7fffffff, 1, 0, 0, 4, 4).isEmpty()); // no such window
    XDestroyWindow(painter.dpy, w);
}

TEST_P(X11Capture, CapturesAreIndependentAndPartsOffTheScreenReadBlack) {
    const auto [firstPixel, firstLong] = painter.colour(0x00, 0xFF, 0x00);
    const auto [secondPixel, secondLong] = painter.colour(0xFF, 0x00, 0xFF);
    painter.background(root, firstPixel);
    // Held by pointer so that it can be released while the second capture is still alive.
    auto first = std::make_unique<Picture>(GrabDesktopImage(grabber));
    painter.background(root, secondPixel);
    const Picture second = GrabDesktopImage(grabber);
    // The screen has been repainted and captured again by now, so the old colour survives only if
    // the two pictures do not share pixels.
    EXPECT_EQ(first->pixelLong(5, 5), firstLong);
    first.reset();
    EXPECT_EQ(second.pixelLong(5, 5), secondLong);

    // A released capture's memory serves the next one, which shows the screen anew.
    painter.background(root, firstPixel);
    EXPECT_EQ(GrabDesktopImage(grabber).pixelLong(5, 5), firstLong);

    // Picture pixel (x, y) shows root pixel (x - 3, y - 2). So (2, 1) falls on (-1, -1), off the
    // screen, and (3, 2) is the first one on it, at (0, 0).
    const Picture corner = GrabWindowImage(grabber, root, 0, -3, -2, 6, 6);
    EXPECT_EQ(corner.width(), 6);
    EXPECT_EQ(corner.pixelLong(0, 0), 0);
    EXPECT_EQ(corner.pixelLong(2, 1), 0);
    EXPECT_EQ(corner.pixelLong(3, 2), firstLong);
}

INSTANTIATE_TEST_SUITE_P(Transfers, X11Capture, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "Plain"; });

} // namespace
} // namespace tintora::picker
