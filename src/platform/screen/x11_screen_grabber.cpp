/*
 * Copies a rectangle of the root window into a block of 32-bit pixels and tells where the screen
 * and its windows lie. A capture asks for the current screen size, tries shared memory when the
 * rectangle is wholly on the screen, and otherwise, or after a failure, takes the plain path,
 * which leaves zero pixels for what is off the screen. Both paths hand out the server's bytes in
 * place when their layout fits and convert them when not. Everything works on one State, which
 * also keeps a released segment for reuse. The error trap is process-wide, so calls stay on one
 * thread and traps must not nest.
 */
#include "platform/screen/x11_screen_grabber.h"

#include "platform/screen/x11_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <vector>

namespace tintora::platform {

namespace {

// A shared memory segment attached to both the server and us, with the image
// that describes it. Freed when it is destroyed.
struct SharedSegment {
    std::shared_ptr<X11Display> connection;
    // XShmCreateImage keeps the address of info in the image, so a segment must stay where it was
    // made; hence no copies.
    XShmSegmentInfo info{};
    XImage* image = nullptr;

    SharedSegment() = default;
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;
    ~SharedSegment() {
        // The image is set only once makeSegment has succeeded; until then its failure paths
        // release everything themselves.
        if (image == nullptr)
            return;
        XShmDetach(connection->display(), &info);
        // Waits until the server has let go of the memory before it is unmapped here.
        XSync(connection->display(), False);
        // The pixels belong to the shared memory and not to the heap, so the image gives them up
        // and shmdt alone releases them.
        image->data = nullptr;
        XDestroyImage(image);
        shmdt(info.shmaddr);
    }
};

// Tells whether a pixel reads as one 32-bit number 0xRRGGBB in host order, so that the bytes serve
// without conversion. Pixels packed in 3 bytes, or a server of the other byte order, fail the
// test.
bool isNativeLayout(const XImage& image) {
    const int hostOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.red_mask == 0xff0000 && image.green_mask == 0xff00 &&
           image.blue_mask == 0xff && image.byte_order == hostOrder;
}

// An XImage that XGetImage filled, owned by the block.
class ImagePixels final : public CapturedPixels {
public:
    explicit ImagePixels(XImage* image) : image_(image) {}
    ~ImagePixels() override { XDestroyImage(image_); }
    int width() const override { return image_->width; }
    int height() const override { return image_->height; }
    int bytesPerLine() const override { return image_->bytes_per_line; }
    const unsigned char* bits() const override {
        return reinterpret_cast<const unsigned char*>(image_->data);
    }

private:
    XImage* image_;
};

// Pixels converted from a visual of another layout.
class ConvertedPixels final : public CapturedPixels {
public:
    ConvertedPixels(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    int bytesPerLine() const override { return width_ * 4; }
    const unsigned char* bits() const override {
        return reinterpret_cast<const unsigned char*>(pixels_.data());
    }
    std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// One channel of a true-colour pixel, scaled to 16 bits as the server reports
// its colours, then cut to 8.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    // An empty mask would shift by the full width of the type and divide by a top of zero.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // With the mask 0xf800 the shift is 11 and top is 31: a field of 31 gives 65535 and then 255,
    // a field of 16 gives 33824 and then 132.
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = (1ul << bits) - 1;
    return static_cast<std::uint32_t>((value * 65535 / top) >> 8);
}

} // namespace

// What the grabber shares with its captures. A SharedPixels holds it weakly, so a capture may
// outlive the grabber without keeping this alive. It must be owned by a shared_ptr, or
// weak_from_this would be empty.
struct X11ScreenGrabber::State : std::enable_shared_from_this<State> {
    std::shared_ptr<X11Display> connection;
    // True when it was asked for and the server has the extension, until a segment that cannot be
    // made turns it off for good.
    bool sharedMemory = false;
    std::optional<Transfer> lastTransfer;
    // The segment of the last released capture, kept for the next one of the
    // same size: its pages are already mapped, so the copy is the only cost.
    std::unique_ptr<SharedSegment> spare;

    Display* display() const { return connection->display(); }
    Window root() const { return DefaultRootWindow(display()); }

    std::unique_ptr<SharedSegment> makeSegment(int width, int height);
    std::shared_ptr<const CapturedPixels> grabShared(const ScreenRect& rect);
    std::shared_ptr<const CapturedPixels> grabPlain(const ScreenRect& rect,
                                                    const ScreenRect& screen);
    std::shared_ptr<const CapturedPixels> converted(XImage* image);
};

namespace {

// A capture in shared memory: the server's bytes, read in place. On release
// the segment goes back to its grabber, if that is still there.
class SharedPixels final : public CapturedPixels {
public:
    SharedPixels(std::unique_ptr<SharedSegment> segment,
                 std::weak_ptr<X11ScreenGrabber::State> home)
        : segment_(std::move(segment)), home_(std::move(home)) {}
    ~SharedPixels() override {
        // One segment is kept at most: while a spare is there, other released captures free
        // theirs. No lock guards the spare, so captures have to be released on the thread that
        // uses the grabber.
        if (auto home = home_.lock(); home && !home->spare)
            home->spare = std::move(segment_);
    }
    int width() const override { return segment_->image->width; }
    int height() const override { return segment_->image->height; }
    int bytesPerLine() const override { return segment_->image->bytes_per_line; }
    const unsigned char* bits() const override {
        return reinterpret_cast<const unsigned char*>(segment_->image->data);
    }

private:
    std::unique_ptr<SharedSegment> segment_;
    std::weak_ptr<X11ScreenGrabber::State> home_;
};

} // namespace

// Returns null on failure with nothing left allocated. The image comes first because its
// bytes_per_line, padding included, decides how much memory to ask for.
std::unique_ptr<SharedSegment> X11ScreenGrabber::State::makeSegment(int width, int height) {
    Display* dpy = display();
    const int screen = DefaultScreen(dpy);
    auto segment = std::make_unique<SharedSegment>();
    segment->connection = connection;
    XImage* image = XShmCreateImage(dpy, DefaultVisual(dpy, screen), DefaultDepth(dpy, screen),
                                    ZPixmap, nullptr, &segment->info, width, height);
    if (image == nullptr)
        return nullptr;
    const std::size_t bytes = std::size_t(image->bytes_per_line) * std::size_t(height);
    segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        XDestroyImage(image);
        return nullptr;
    }
    void* address = shmat(segment->info.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(segment->info.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return nullptr;
    }
    segment->info.shmaddr = image->data = static_cast<char*>(address);
    segment->info.readOnly = False;
    // The server refuses an attach by an X error, not by the return value. The trap also waits for
    // the server, so its attach is done before the segment is marked for removal.
    const bool attached = connection->trapErrors([&] { XShmAttach(dpy, &segment->info); });
    // Marked for removal at once: the segment goes when the last side
    // detaches, even if this process dies.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    if (!attached) {
        image->data = nullptr;
        XDestroyImage(image);
        shmdt(address);
        return nullptr;
    }
    // Set last: from here on the destructor does the clean-up.
    segment->image = image;
    return segment;
}

std::shared_ptr<const CapturedPixels> X11ScreenGrabber::State::grabShared(const ScreenRect& rect) {
    // Taking the spare leaves it empty, so two live captures cannot share one segment. The old
    // pixels need no clearing, since a copy overwrites the whole image.
    std::unique_ptr<SharedSegment> segment = std::move(spare);
    if (!segment || segment->image->width != rect.width || segment->image->height != rect.height) {
        segment.reset();
        segment = makeSegment(rect.width, rect.height);
    }
    if (!segment) {
        // The server cannot attach our memory (a remote display): from now on
        // every capture takes the plain path.
        sharedMemory = false;
        return nullptr;
    }
    bool copied = false;
    // The screen may have shrunk since grab asked for its size, and a rectangle beyond its edge is
    // an X error. The segment is then freed on return.
    const bool clean = connection->trapErrors([&] {
        copied = XShmGetImage(display(), root(), segment->image, rect.left, rect.top, AllPlanes);
    });
    if (!copied || !clean)
        return nullptr;
    if (!isNativeLayout(*segment->image)) {
        // Converted pixels live elsewhere; the segment serves the next capture.
        auto pixels = converted(segment->image);
        spare = std::move(segment);
        return pixels;
    }
    return std::make_shared<SharedPixels>(std::move(segment), weak_from_this());
}

std::shared_ptr<const CapturedPixels> X11ScreenGrabber::State::grabPlain(const ScreenRect& rect,
                                                                         const ScreenRect& screen) {
    Display* dpy = display();
    // The part on the screen, with right and bottom exclusive. A rectangle at left -10 and 30 wide
    // is cut to 0 and 20; one wholly off the screen ends with left >= right or top >= bottom.
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.left + rect.width, screen.width);
    const int bottom = std::min(rect.top + rect.height, screen.height);
    const bool inside = left == rect.left && top == rect.top && right == rect.left + rect.width &&
                        bottom == rect.top + rect.height;
    XImage* image = nullptr;
    if (inside) {
        connection->trapErrors([&] {
            image = XGetImage(dpy, root(), rect.left, rect.top, unsigned(rect.width),
                              unsigned(rect.height), AllPlanes, ZPixmap);
        });
    } else {
        // Part of the rectangle is off the screen: a black image of the whole
        // rectangle, with the part on the screen copied into its place.
        const int screenNumber = DefaultScreen(dpy);
        const int depth = DefaultDepth(dpy, screenNumber);
        image = XCreateImage(dpy, DefaultVisual(dpy, screenNumber), unsigned(depth), ZPixmap, 0,
                             nullptr, unsigned(rect.width), unsigned(rect.height), 32, 0);
        if (image == nullptr)
            return nullptr;
        // Zero pixels are black on a true-colour screen. The memory has to come from the malloc
        // family because XDestroyImage releases it with free.
        image->data = static_cast<char*>(
            std::calloc(std::size_t(image->bytes_per_line), std::size_t(rect.height)));
        if (image->data == nullptr) {
            XDestroyImage(image);
            return nullptr;
        }
        if (left < right && top < bottom) {
            const bool clean = connection->trapErrors([&] {
                // The target is relative to the rectangle: with rect.left -10 the copy starts at
                // column 0 - (-10) = 10, and columns 0 to 9 keep their zeros.
                XGetSubImage(dpy, root(), left, top, unsigned(right - left), unsigned(bottom - top),
                             AllPlanes, ZPixmap, image, left - rect.left, top - rect.top);
            });
            if (!clean) {
                XDestroyImage(image);
                return nullptr;
            }
        }
    }
    if (image == nullptr)
        return nullptr;
    // ImagePixels takes the image over; converted only reads it, so on that path it is destroyed
    // here.
    if (isNativeLayout(*image))
        return std::make_shared<ImagePixels>(image);
    auto pixels = converted(image);
    XDestroyImage(image);
    return pixels;
}

// Builds a new block of 0xRRGGBB pixels from the image, which stays the caller's. XGetPixel copes
// with the image's pixel size and byte order. It sets a trap of its own for the colour map, so
// call it outside one.
std::shared_ptr<const CapturedPixels> X11ScreenGrabber::State::converted(XImage* image) {
    Display* dpy = display();
    const int screenNumber = DefaultScreen(dpy);
    Visual* visual = DefaultVisual(dpy, screenNumber);
    auto pixels = std::make_shared<ConvertedPixels>(image->width, image->height);
    const int visualClass = visual->c_class;
    if (visualClass == TrueColor || visualClass == DirectColor) {
        for (int y = 0; y < image->height; ++y) {
            std::uint32_t* row = pixels->row(y);
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                row[x] = channel(pixel, visual->red_mask) << 16 |
                         channel(pixel, visual->green_mask) << 8 |
                         channel(pixel, visual->blue_mask);
            }
        }
        return pixels;
    }
    // An indexed display: the colour of each index comes from the screen's
    // colour map, read once per capture.
    const int depth = DefaultDepth(dpy, screenNumber);
    if (depth > 12)
        return nullptr;
    std::vector<XColor> entries(std::size_t(1) << depth);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].pixel = i;
    const bool clean = connection->trapErrors([&] {
        XQueryColors(dpy, DefaultColormap(dpy, screenNumber), entries.data(), int(entries.size()));
    });
    if (!clean)
        return nullptr;
    std::vector<std::uint32_t> table(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        table[i] = std::uint32_t(entries[i].red >> 8) << 16 |
                   std::uint32_t(entries[i].green >> 8) << 8 | std::uint32_t(entries[i].blue >> 8);
    for (int y = 0; y < image->height; ++y) {
        std::uint32_t* row = pixels->row(y);
        // The table's size is a power of two, so the mask keeps the index inside it: 256 entries
        // give the mask 255.
        for (int x = 0; x < image->width; ++x)
            row[x] = table[XGetPixel(image, x, y) & (entries.size() - 1)];
    }
    return pixels;
}

X11ScreenGrabber::X11ScreenGrabber(std::shared_ptr<X11Display> display, bool useSharedMemory)
    : state_(std::make_shared<State>()) {
    state_->connection = std::move(display);
    // Finding the extension does not prove that the server can attach our memory; the first shared
    // capture finds that out.
    if (useSharedMemory && state_->connection)
        state_->sharedMemory = XShmQueryExtension(state_->display()) == True;
}

X11ScreenGrabber::~X11ScreenGrabber() = default;

ScreenGrabber::WindowId X11ScreenGrabber::desktopWindow() const {
    return state_->connection ? state_->root() : 0;
}

std::optional<ScreenRect> X11ScreenGrabber::screenSize() {
    if (!state_->connection)
        return std::nullopt;
    // Asked of the server each time: the cached screen size of the connection
    // does not follow a resize of the screen.
    Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(state_->display(), state_->root(), &rootReturn, &x, &y, &width, &height,
                     &border, &depth) == 0)
        return std::nullopt;
    return ScreenRect{0, 0, int(width), int(height)};
}

std::optional<ScreenRect> X11ScreenGrabber::windowArea(WindowId window, bool clientArea) {
    if (!state_->connection)
        return std::nullopt;
    Display* dpy = state_->display();
    const Window root = state_->root();
    if (window == root)
        return screenSize();
    Window target = Window(window);
    ScreenRect area;
    // The window may close between two requests, so all of them run in one trap and an error in
    // any of them voids the result.
    const bool clean = state_->connection->trapErrors([&] {
        if (!clientArea) {
            // The whole window is its top-level ancestor: the frame that the
            // window manager put around it, or the window itself.
            for (Window current = target;;) {
                Window rootReturn = 0, parent = 0, *children = nullptr;
                unsigned count = 0;
                if (XQueryTree(dpy, current, &rootReturn, &parent, &children, &count) == 0)
                    break;
                if (children != nullptr)
                    XFree(children);
                // For a client inside a frame, the first turn moves to the frame and the second
                // finds the root as its parent and stops there. A parent of 0 means that current
                // is itself a root window.
                if (parent == root || parent == 0)
                    break;
                current = target = parent;
            }
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(dpy, target, &attributes) == 0)
            return;
        Window child = 0;
        XTranslateCoordinates(dpy, target, root, 0, 0, &area.left, &area.top, &child);
        area.width = attributes.width;
        area.height = attributes.height;
        // Position and size so far leave out the X border. With a border of 2, a window of 300 by
        // 200 at 100, 50 becomes 304 by 204 at 98, 48.
        if (!clientArea) {
            area.left -= attributes.border_width;
            area.top -= attributes.border_width;
            area.width += 2 * attributes.border_width;
            area.height += 2 * attributes.border_width;
        }
    });
    if (!clean || area.width <= 0 || area.height <= 0)
        return std::nullopt;
    return area;
}

std::shared_ptr<const CapturedPixels> X11ScreenGrabber::grab(const ScreenRect& rect) {
    if (!state_->connection || rect.width <= 0 || rect.height <= 0)
        return nullptr;
    const auto screen = screenSize();
    if (!screen)
        return nullptr;
    // XShmGetImage refuses a rectangle that passes the edge, so only one wholly on the screen
    // takes that path: on a screen 1920 wide, left 1900 with width 20 does, with width 21 it does
    // not.
    const bool inside = rect.left >= 0 && rect.top >= 0 &&
                        rect.left + rect.width <= screen->width &&
                        rect.top + rect.height <= screen->height;
    if (state_->sharedMemory && inside) {
        if (auto pixels = state_->grabShared(rect)) {
            state_->lastTransfer = Transfer::SharedMemory;
            return pixels;
        }
    }
    auto pixels = state_->grabPlain(rect, *screen);
    if (pixels)
        state_->lastTransfer = Transfer::Plain;
    return pixels;
}

std::optional<X11ScreenGrabber::Transfer> X11ScreenGrabber::lastTransfer() const {
    return state_->lastTransfer;
}

} // namespace tintora::platform
