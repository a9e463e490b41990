/*
 * Chooses between the pointer's exact device pixel and one scaled from the event.
 */
#include "picker/hot_spot.h"

#include <cmath>

namespace tintora::picker {

QPoint DevicePixelUnderHotSpot(QPointF logical, double ratio, std::optional<QPoint> pointer) {
    if (ratio <= 0)
        ratio = 1;
    // At ratio 2, logical 100 with pointer 201 gives 201; without it, 200.
    if (pointer && std::abs(pointer->x() / ratio - logical.x()) <= 1.0 &&
        std::abs(pointer->y() / ratio - logical.y()) <= 1.0)
        return *pointer;
    return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

} // namespace tintora::picker
