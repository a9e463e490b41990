#include "platform/portal/portal_colour.h"

#include "colour/long_value.h"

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
    const auto level = [](double value) {
        return static_cast<std::int16_t>(portalComponentLevel(value));
    };
    return ComposeLong(level(red), level(green), level(blue));
}

} // namespace tintora::platform
