#include "platform/screen/x11_pointer_locator.h"

#include "platform/screen/x11_display.h"

#include <cstring>

#include <QCoreApplication>
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace tintora::platform {

namespace {

// Wire layouts as the toolkit's XCB connection hands the events over.
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::uint8_t kButtonPress = 4;
constexpr std::uint8_t kButtonRelease = 5;
constexpr std::uint8_t kMotionNotify = 6;
// XInput 2 event types (the same numbers as the core ones).
constexpr std::uint16_t kXiButtonPress = 4;
constexpr std::uint16_t kXiButtonRelease = 5;
constexpr std::uint16_t kXiMotion = 6;

template <typename T> T read(const unsigned char* bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace

X11PointerLocator::X11PointerLocator(std::shared_ptr<X11Display> display)
    : display_(std::move(display)) {
    if (!display_)
        return;
    int event = 0, error = 0;
    if (XQueryExtension(display_->display(), "XInputExtension", &inputOpcode_, &event, &error) ==
        False)
        inputOpcode_ = -1;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11PointerLocator::~X11PointerLocator() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11PointerLocator::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    const std::uint8_t type = bytes[0] & 0x7f;
    if (type == kMotionNotify || type == kButtonPress || type == kButtonRelease) {
        // time at 4, root x and y (16-bit) at 20 and 22.
        remember(read<std::uint32_t>(bytes, 4), read<std::int16_t>(bytes, 20),
                 read<std::int16_t>(bytes, 22));
    } else if (type == kGenericEvent && inputOpcode_ >= 0 && bytes[1] == inputOpcode_) {
        const auto evtype = read<std::uint16_t>(bytes, 8);
        if (evtype == kXiMotion || evtype == kXiButtonPress || evtype == kXiButtonRelease) {
            // XCB keeps its full sequence number at 32 and moves the rest of
            // the event 4 bytes on: root x and y (16.16 fixed point) at 36, 40.
            const auto rootX = read<std::int32_t>(bytes, 36);
            const auto rootY = read<std::int32_t>(bytes, 40);
            remember(read<std::uint32_t>(bytes, 12), rootX >> 16, rootY >> 16);
        }
    }
    return false;
}

void X11PointerLocator::remember(std::uint32_t time, int x, int y) {
    seen_[next_] = Seen{time, DevicePoint{x, y}, true};
    next_ = (next_ + 1) % seen_.size();
}

std::optional<DevicePoint> X11PointerLocator::devicePosition(std::uint64_t eventTime) {
    // The newest event with that time first: moves may share a millisecond.
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        const Seen& candidate = seen_[(next_ + seen_.size() - 1 - i) % seen_.size()];
        if (candidate.valid && candidate.time == std::uint32_t(eventTime))
            return candidate.place;
    }
    if (!display_)
        return std::nullopt;
    Display* dpy = display_->display();
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    if (XQueryPointer(dpy, DefaultRootWindow(dpy), &rootReturn, &child, &rootX, &rootY, &windowX,
                      &windowY, &mask) == False)
        return std::nullopt; // the pointer is on another screen
    return DevicePoint{rootX, rootY};
}

bool X11PointerLocator::moveBy(int dx, int dy) {
    if (!display_)
        return false;
    // A warp relative to where the pointer is: the server moves it and sends
    // the motion events of a real move, clamped to the screen's edges.
    XWarpPointer(display_->display(), None, None, 0, 0, 0, 0, dx, dy);
    XFlush(display_->display());
    return true;
}

} // namespace tintora::platform
