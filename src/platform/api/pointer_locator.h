#pragma once

#include <cstdint>
#include <optional>

namespace tintora::platform {

struct DevicePoint {
    int x = 0;
    int y = 0;
};

// Where the pointer's hot spot is on the screen, in device pixels, and moving
// it by whole device pixels. The toolkit rounds pointer positions to whole
// logical pixels under a scale factor, so a pick that must address every
// device pixel asks here.
class PointerLocator {
public:
    virtual ~PointerLocator() = default;
    // The place of the pointer event with that time stamp (the toolkit's
    // event time), or where the pointer is now when that event is not known.
    virtual std::optional<DevicePoint> devicePosition(std::uint64_t eventTime) = 0;
    // Moves the pointer by dx, dy device pixels, as if the user had moved it
    // (the window system reports the move like any other). False where a
    // client may not move the pointer (a Wayland session).
    virtual bool moveBy(int dx, int dy) = 0;
};

} // namespace tintora::platform
