#include "colour/long_colour.h"

#include "colour/long_value.h"
#include "colour/shown_colour.h"

namespace tintora::platform {

QColor qColorFromLong(std::int32_t longColour) {
    const std::int32_t shown = StoredColour(longColour);
    return QColor(shown & 0xFF, (shown >> 8) & 0xFF, (shown >> 16) & 0xFF);
}

std::int32_t longFromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return ComposeLong(static_cast<std::int16_t>(rgb.red()), static_cast<std::int16_t>(rgb.green()),
                       static_cast<std::int16_t>(rgb.blue()));
}

} // namespace tintora::platform
