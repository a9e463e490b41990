#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tintora::platform {

// A still copy of (part of) the desktop: the image in device pixels and the
// rectangle of the desktop it shows, in Qt's logical pixels. The image may be
// larger than the rectangle (a scaled screen, or a portal that hands back the
// physical pixels), and not necessarily by the same factor on both axes, so a
// logical point is mapped to the image on each axis separately.
struct FrozenScreen {
    QImage image;
    QRect logicalGeometry;

    bool isNull() const { return image.isNull() || logicalGeometry.isEmpty(); }

    // The image pixel that shows the logical desktop point, or nothing for a
    // point outside the copy.
    std::optional<QPoint> imagePixelAt(QPointF logicalPoint) const;

    // The long colour value of that pixel, or -1 for a point outside the copy.
    std::int32_t longAt(QPointF logicalPoint) const;

    // A logical rectangle of the copy (one screen of the desktop) resampled to
    // a grid of device pixels: each device pixel takes the image pixel under
    // its centre, so an overlay can show and read it pixel for pixel. Pixels
    // off the copy read black. The image itself when it already is that grid.
    QImage onDeviceGrid(const QRect& logicalPart, QSize deviceSize) const;

    // Image pixels per logical pixel on each axis.
    double scaleX() const;
    double scaleY() const;
};

} // namespace tintora::platform
