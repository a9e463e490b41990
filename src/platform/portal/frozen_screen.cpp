/*
 * Maps desktop points to pixels of a still image and resamples part of that image to a device
 * grid. Both jobs subtract the origin of desktopGeometry, multiply by the scale of that axis and
 * round down, so they agree on which image pixel lies under a point. longAt builds on
 * imagePixelAt, and onDeviceGrid works out its columns and rows once each before it copies pixels.
 * A null copy ends the work before a scale is used.
 */
#include "platform/portal/frozen_screen.h"

#include "platform/api/long_colour_rgb.h"

#include <cmath>
#include <vector>

namespace tintora::platform {

double FrozenScreen::scaleX() const {
    return desktopGeometry.width() > 0
               ? static_cast<double>(image.width()) / desktopGeometry.width()
               : 0.0;
}

double FrozenScreen::scaleY() const {
    return desktopGeometry.height() > 0
               ? static_cast<double>(image.height()) / desktopGeometry.height()
               : 0.0;
}

std::optional<QPoint> FrozenScreen::imagePixelAt(QPointF point) const {
    if (isNull())
        return std::nullopt;
    // Floor, not a cast, because a cast rounds towards zero: at scale 2 a point 0.25 left of the
    // copy gives -0.5, which floor makes -1 and so outside, while a cast would make it column 0.
    const double x = std::floor((point.x() - desktopGeometry.x()) * scaleX());
    const double y = std::floor((point.y() - desktopGeometry.y()) * scaleY());
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

std::int32_t FrozenScreen::longAt(QPointF point) const {
    const auto pixel = imagePixelAt(point);
    if (!pixel)
        return -1;
    return longOfRgb(image.pixel(*pixel));
}

QImage FrozenScreen::onDeviceGrid(const QRect& part, QSize deviceSize) const {
    if (isNull() || deviceSize.isEmpty() || part.isEmpty())
        return {};
    QImage source = image.convertToFormat(QImage::Format_RGB32);
    // Both conditions are needed: a part of the desktop may have the same size as the image and
    // still need its own offset.
    if (part == desktopGeometry && source.size() == deviceSize)
        return source;
    // The image column (row) under the centre of each device column (row); -1 off the copy.
    const auto indices = [](int count, int partStart, int partLength, int copyStart, double scale,
                            int sourceLength) {
        std::vector<int> index(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The 0.5 picks the centre of the device pixel. With 4 device columns over 2 desktop
            // units from 0, the centres are 0.25, 0.75, 1.25 and 1.75, which at scale 2 give image
            // columns 0, 1, 2 and 3.
            const double point = partStart + (i + 0.5) * partLength / count;
            const double at = std::floor((point - copyStart) * scale);
            index[static_cast<size_t>(i)] =
                at >= 0 && at < sourceLength ? static_cast<int>(at) : -1;
        }
        return index;
    };
    const std::vector<int> columns = indices(deviceSize.width(), part.x(), part.width(),
                                             desktopGeometry.x(), scaleX(), source.width());
    const std::vector<int> rows = indices(deviceSize.height(), part.y(), part.height(),
                                          desktopGeometry.y(), scaleY(), source.height());
    QImage grid(deviceSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the loop below skips those with index -1, so they
    // keep this black.
    grid.fill(Qt::black);
    for (int y = 0; y < deviceSize.height(); ++y) {
        if (rows[static_cast<size_t>(y)] < 0)
            continue;
        // Reading and writing lines as QRgb relies on both images being Format_RGB32, four bytes a
        // pixel.
        const auto* from =
            reinterpret_cast<const QRgb*>(source.constScanLine(rows[static_cast<size_t>(y)]));
        auto* to = reinterpret_cast<QRgb*>(grid.scanLine(y));
        for (int x = 0; x < deviceSize.width(); ++x)
            if (columns[static_cast<size_t>(x)] >= 0)
                to[x] = from[columns[static_cast<size_t>(x)]];
    }
    return grid;
}

} // namespace tintora::platform
