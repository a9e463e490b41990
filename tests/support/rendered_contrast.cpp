/*
 * Finds the colours a text really has on screen by rendering the window with the text and without
 * it; the pixels that differ are the text's. The removal runs once and is not undone, so several
 * areas of one text have to be measured in a single call.
 */
#include "support/rendered_contrast.h"

#include "platform/widgets/readable_colours.h"

#include <cmath>

#include <QImage>

namespace tintora::testing {

namespace {

QImage render(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

RenderedText compare(const QImage& withText, const QImage& without, const QRect& area) {
    // The pictures are in device pixels; the area is in logical ones.
    const qreal scale = withText.devicePixelRatio();
    // Rounds outwards so that partly covered pixels count. With left 3, right 7 and scale 1.5, the
    // columns run from floor(4.5) = 4 to ceil(12) - 1 = 11; the + 1 is there because QRect's
    // right() is the last column inside.
    const QRect pixels(
        QPoint(qFloor(area.left() * scale), qFloor(area.top() * scale)),
        QPoint(qCeil((area.right() + 1) * scale) - 1, qCeil((area.bottom() + 1) * scale) - 1));
    const QRect inside = pixels & withText.rect();
    RenderedText found;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb drawn = withText.pixel(x, y);
            const QRgb behind = without.pixel(x, y);
            if (drawn == behind)
                continue;
            ++found.pixels;
            const double ratio = platform::contrastRatio(QColor(drawn), QColor(behind));
            // If no pixel changed, the ratio stays 0 and both colours stay invalid.
            if (ratio > found.ratio) {
                found.ratio = ratio;
                found.text = QColor(drawn);
                found.behind = QColor(behind);
            }
        }
    }
    return found;
}

} // namespace

std::vector<RenderedText> measureTexts(QWidget& window, const std::vector<QRect>& areas,
                                       const std::function<void()>& removeText) {
    const QImage withText = render(window);
    removeText();
    const QImage without = render(window);
    std::vector<RenderedText> found;
    for (const QRect& area : areas)
        found.push_back(compare(withText, without, area));
    return found;
}

RenderedText measureText(QWidget& window, const QRect& area,
                         const std::function<void()>& removeText) {
    return measureTexts(window, {area}, removeText).front();
}

} // namespace tintora::testing
