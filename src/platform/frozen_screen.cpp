#include "frozen_screen.h"

#include "long_colour.h"

#include <cmath>

namespace tintora::platform {

double FrozenScreen::scaleX() const {
    return logicalGeometry.width() > 0
               ? static_cast<double>(image.width()) / logicalGeometry.width()
               : 0.0;
}

double FrozenScreen::scaleY() const {
    return logicalGeometry.height() > 0
               ? static_cast<double>(image.height()) / logicalGeometry.height()
               : 0.0;
}

std::optional<QPoint> FrozenScreen::imagePixelAt(QPointF logicalPoint) const {
    if (isNull())
        return std::nullopt;
    const double x = std::floor((logicalPoint.x() - logicalGeometry.x()) * scaleX());
    const double y = std::floor((logicalPoint.y() - logicalGeometry.y()) * scaleY());
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

std::int32_t FrozenScreen::longAt(QPointF logicalPoint) const {
    const auto pixel = imagePixelAt(logicalPoint);
    if (!pixel)
        return -1;
    return longFromQColor(QColor::fromRgb(image.pixel(*pixel)));
}

} // namespace tintora::platform
