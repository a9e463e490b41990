/*
 * Keeps one loupe's state between pointer moves: show measures and places it, paint draws from
 * what show stored, and hide hands back the area to repaint.
 */
#include "picker/overlay_loupe_p.h"

#include "picker/loupe_placement.h"

namespace tintora::picker {

std::optional<QRect> OverlayLoupe::show(const QImage& copy, QPoint pixel, QPoint position,
                                        double ratio, const QFont& font,
                                        const std::vector<QRect>& windowsInFront) {
    // The measures depend only on the ratio, the font and the zoom: kept
    // between moves.
    if (ratio != metricsRatio_ || font != metricsFont_ || zoom_ != metricsZoom_) {
        metrics_ = LoupeMetrics::at(ratio, font, zoom_);
        metricsRatio_ = ratio;
        metricsFont_ = font;
        metricsZoom_ = zoom_;
    }
    // Must run before area_ is overwritten below, because hide returns the old area; it yields
    // nothing when the loupe was not shown.
    const std::optional<QRect> left = hide();
    pixel_ = pixel;
    position_ = position;
    // copy.rect() starts at (0, 0), so area_ is in the copy's own pixels, as pixel is.
    area_ = PlaceLoupe(pixel, metrics_.size, metrics_.gap, copy.rect(), windowsInFront);
    shown_ = true;
    return left;
}

std::optional<QRect> OverlayLoupe::hide() {
    if (!shown_)
        return std::nullopt;
    shown_ = false;
    return area_;
}

void OverlayLoupe::paint(QPainter& painter, const QImage& copy) const {
    if (shown_)
        PaintLoupe(painter, metrics_, area_.topLeft(), copy, pixel_, position_);
}

} // namespace tintora::picker
