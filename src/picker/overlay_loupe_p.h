#pragma once

#include "picker/loupe_painter.h"
#include "picker/loupe_zoom.h"

#include <optional>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace tintora::picker {

// The loupe of one overlay: which pixel of the copy it magnifies and where it
// lies, in the device pixels of the overlay's copy, which covers its monitor.
class OverlayLoupe {
public:
    // Shows the loupe for `pixel` of `copy` (`position` is that pixel's place
    // on the desktop), placed by the loupe's rules inside the copy and away
    // from `windowsInFront`. Returns the area it left, to be repainted with
    // the area it now takes.
    std::optional<QRect> show(const QImage& copy, QPoint pixel, QPoint position, double ratio,
                              const QFont& font, const std::vector<QRect>& windowsInFront);
    // Hides it; returns the area it left, if it was shown.
    std::optional<QRect> hide();
    // The zoom step of the next show (see loupe_zoom.h).
    void setZoom(int zoom) { zoom_ = ZoomedStep(zoom, 0); }
    int zoom() const { return zoom_; }
    const LoupeMetrics& metrics() const { return metrics_; }

    bool isShown() const { return shown_; }
    QRect area() const { return area_; }
    QPoint pixel() const { return pixel_; }

    // Paints it on a painter whose unit is one device pixel of the copy.
    void paint(QPainter& painter, const QImage& copy) const;

private:
    LoupeMetrics metrics_;
    double metricsRatio_ = 0;
    QFont metricsFont_;
    int metricsZoom_ = -1;
    int zoom_ = kDefaultLoupeZoom;
    QPoint pixel_;
    QPoint position_;
    QRect area_;
    bool shown_ = false;
};

} // namespace tintora::picker
