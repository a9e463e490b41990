#pragma once

#include <optional>

namespace tintora::platform {

struct DevicePoint {
    int x = 0;
    int y = 0;
};

// Where the pointer's hot spot is on the screen now, in device pixels. The
// toolkit rounds pointer positions to whole logical pixels under a scale
// factor, so a pick that must address every device pixel asks here.
class PointerLocator {
public:
    virtual ~PointerLocator() = default;
    virtual std::optional<DevicePoint> devicePosition() = 0;
};

} // namespace tintora::platform
