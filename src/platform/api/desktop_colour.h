#pragma once

#include <cstdint>

namespace tintora::platform {

// The colour behind the desktop, shown where no wallpaper picture covers it.
// Failures are silent: the desktop may refuse or ignore the change.
class DesktopColour {
public:
    virtual ~DesktopColour() = default;
    // The colour is a long value (red in the low byte).
    virtual void setBackgroundColour(std::int32_t longColour) = 0;
};

} // namespace tintora::platform
