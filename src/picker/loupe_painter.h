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

// The loupe's measures at a device pixel ratio and zoom step, in device
// pixels: a square of span x span pixels of the copy around the hot spot,
// each a cell of the step's size, and under it the centre pixel's colour (a
// swatch beside its code), its place and the hint, wrapped to the width of
// the cells where it fits in two lines there (shrinking a little first). The
// box is as wide as the wider of the cells and the text.
struct LoupeMetrics {
    int span = 15;
    int cell = 8;
    int padding = 6;
    int gap = 16; // between the hot spot and the loupe
    int ring = 1; // width of each of the two outlines of the centre cell
    int swatch = 10;
    QFont font;
    QFont hintFont;
    QSize size;         // the whole loupe
    QRect grid;         // the cells, relative to the loupe's top-left corner
    QRect colourLine;   // the swatch and the code, likewise
    QRect positionLine; // the place on the desktop
    QRect hintArea;     // the hint, on one or more lines

    // The measures at `ratio` and zoom step `zoom` (see loupe_zoom.h), with
    // text in `base`'s family.
    static LoupeMetrics at(double ratio, const QFont& base, int zoom);
};

// Paints the loupe with its top-left corner at `topLeft`. The painter's unit
// is one device pixel. `pixel` is the pixel of `copy` under the hot spot and
// `position` its place on the desktop in device pixels, as the loupe shows
// it. Each cell is filled with exactly its pixel of the copy (cells beyond
// the copy are left dark), so nothing is smoothed or blended.
void PaintLoupe(QPainter& painter, const LoupeMetrics& metrics, QPoint topLeft, const QImage& copy,
                QPoint pixel, QPoint position);

} // namespace tintora::picker
