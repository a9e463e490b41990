/*
 * Turns colour components into levels from 0 to 255 and builds a QColor from them; 0.498 * 255 is
 * 126.99 and becomes 127, not 126.
 */
#include "platform/portal/portal_colour.h"

#include <cmath>

namespace tintora::platform {

int portalComponentLevel(double value) {
    if (!(value > 0.0)) // also catches NaN
        return 0;
    // Infinity ends here too, so lround only sees values between 0 and 1.
    if (value >= 1.0)
        return 255;
    return static_cast<int>(std::lround(value * 255.0));
}

QColor portalColour(double red, double green, double blue) {
    return QColor(portalComponentLevel(red), portalComponentLevel(green),
                  portalComponentLevel(blue));
}

} // namespace tintora::platform
