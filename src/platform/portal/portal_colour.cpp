#include "platform/portal/portal_colour.h"

#include <cmath>

namespace tintora::platform {

int portalComponentLevel(double value) {
    if (!(value > 0.0)) // also catches NaN
        return 0;
    if (value >= 1.0)
        return 255;
    return static_cast<int>(std::lround(value * 255.0));
}

std::int32_t portalColourToLong(double red, double green, double blue) {
    return portalComponentLevel(red) + 256 * portalComponentLevel(green) +
           65536 * portalComponentLevel(blue);
}

} // namespace tintora::platform
