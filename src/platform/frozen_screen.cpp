/*
 * Relates a screen's still image to its logical geometry: points are turned into image pixels to
 * read colours, and the image can be resampled to a device's size. The scales are worked out at
 * each call, so 2880 pixels over 1440 logical units give 2.
 */
#include "frozen_screen.h"

#include "long_colour.h"

#include <cmath>
#include <vector>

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
    // Rounds down rather than towards zero: at scale 2, a point 0.25 left of the screen gives
    // -0.5, hence -1, and is rejected instead of landing in column 0.
    const double x = std::floor((logicalPoint.x() - logicalGeometry.x()) * scaleX());
    const double y = std::floor((logicalPoint.y() - logicalGeometry.y()) * scaleY());
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

std::int32_t FrozenScreen::longAt(QPointF logicalPoint) const {
    const auto pixel = imagePixelAt(logicalPoint);
    // Stands for a point outside the image, or for no image.
    if (!pixel)
        return -1;
    return longFromQColor(QColor::fromRgb(image.pixel(*pixel)));
}

QImage FrozenScreen::onDeviceGrid(QSize deviceSize) const {
    if (isNull() || deviceSize.isEmpty())
        return {};
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    if (source.size() == deviceSize)
        return source;
    // Takes the source pixel under the target pixel's centre, so no colours are blended: from 4
    // pixels to 2, targets 0 and 1 read sources 1 and 3. The index stays below the source length.
    const auto sourceIndex = [](int target, int targetLength, int sourceLength) {
        return static_cast<int>(std::floor((target + 0.5) * sourceLength / targetLength));
    };
    std::vector<int> columns(static_cast<size_t>(deviceSize.width()));
    for (int x = 0; x < deviceSize.width(); ++x)
        columns[static_cast<size_t>(x)] = sourceIndex(x, deviceSize.width(), source.width());
    QImage grid(deviceSize, QImage::Format_RGB32);
    for (int y = 0; y < deviceSize.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(sourceIndex(y, deviceSize.height(), source.height())));
        auto* to = reinterpret_cast<QRgb*>(grid.scanLine(y));
        for (int x = 0; x < deviceSize.width(); ++x)
            to[x] = from[columns[static_cast<size_t>(x)]];
    }
    return grid;
}

} // namespace tintora::platform
