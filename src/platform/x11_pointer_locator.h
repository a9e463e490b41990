#pragma once

#include "pointer_locator.h"

#include <memory>

namespace tintora::platform {

class X11Display;

// The pointer's place on the root window, asked of the server (one round trip).
class X11PointerLocator final : public PointerLocator {
public:
    explicit X11PointerLocator(std::shared_ptr<X11Display> display);
    std::optional<DevicePoint> devicePosition() override;

private:
    std::shared_ptr<X11Display> display_;
};

} // namespace tintora::platform
