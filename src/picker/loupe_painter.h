#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace tintora::picker {

// The hint that the loupe carries, so that the overlay says what it is.
QString LoupeHint();

// The loupe's measures at a device pixel ratio, in device pixels: a square of
// kLoupeSpan x kLoupeSpan pixels of the copy around the hot spot, each a cell
// of 8 x 8 logical pixels, then a line with the colour and the position and
// the hint line.
struct LoupeMetrics {
    static constexpr int kLoupeSpan = 15;
    static constexpr int kCellLogical = 8;

    int cell = kCellLogical;
    int padding = 6;
    int gap = 16; // between the hot spot and the loupe
    int ring = 1; // width of each of the two outlines of the centre cell
    int textHeight = 0;
    QFont font;
    QSize size; // the whole loupe
    QRect grid; // the cells, relative to the loupe's top-left corner

    // The measures at `ratio`, with text in `base`'s family.
    static LoupeMetrics at(double ratio, const QFont& base);
};

// Paints the loupe with its top-left corner at `topLeft`. The painter's unit
// is one device pixel. `pixel` is the pixel of `copy` under the hot spot and
// `position` its place on the desktop in device pixels, as the loupe shows
// it. Each cell is filled with exactly its pixel of the copy (cells beyond
// the copy are left dark), so nothing is smoothed or blended.
void PaintLoupe(QPainter& painter, const LoupeMetrics& metrics, QPoint topLeft, const QImage& copy,
                QPoint pixel, QPoint position);

} // namespace tintora::picker
