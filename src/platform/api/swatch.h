#pragma once

#include <cstdint>

namespace tintora::platform {

// A plain area painted in one colour, given as a long value (red in the low byte).
class Swatch {
public:
    virtual ~Swatch() = default;
    virtual void setBackColour(std::int32_t longColour) = 0;
    virtual std::int32_t backColour() const = 0;
    // Repaints at once instead of at the next event loop pass.
    virtual void refresh() = 0;
};

} // namespace tintora::platform
