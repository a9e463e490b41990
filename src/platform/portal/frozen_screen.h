#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tintora::platform {

// A still copy of (part of) the desktop: the image and the rectangle of the
// desktop it shows, in the windowing system's own desktop coordinates (those
// of the screens' native geometry, before Qt's scale factor). The image may
// be larger than the rectangle (a scaled output, or a portal that hands back
// the physical pixels), and not necessarily by the same factor on both axes,
// so a desktop point is mapped to the image on each axis separately.
struct FrozenScreen {
    QImage image;
    QRect desktopGeometry;

    bool isNull() const { return image.isNull() || desktopGeometry.isEmpty(); }

    // The image pixel that shows the desktop point, or nothing for a
    // point outside the copy.
    std::optional<QPoint> imagePixelAt(QPointF point) const;

    // The long colour value of that pixel, or -1 for a point outside the copy.
    std::int32_t longAt(QPointF point) const;

    // A rectangle of the copy (one screen of the desktop) resampled to
    // a grid of device pixels: each device pixel takes the image pixel under
    // its centre, so an overlay can show and read it pixel for pixel. Pixels
    // off the copy read black. The image itself when it already is that grid.
    QImage onDeviceGrid(const QRect& part, QSize deviceSize) const;

    // Image pixels per desktop unit on each axis.
    double scaleX() const;
    double scaleY() const;
};

} // namespace tintora::platform
