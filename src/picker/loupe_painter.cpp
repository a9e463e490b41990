#include "picker/loupe_painter.h"

#include "picker/loupe_zoom.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace tintora::picker {

namespace {

// Light text on a dark box whatever the theme: white reads at about 16 : 1
// on the background, the hint's grey at about 10 : 1.
const QColor kBackground(30, 30, 30);
const QColor kBeyondTheCopy(64, 64, 64);
const QColor kFrame(128, 128, 128);
const QColor kText(255, 255, 255);
const QColor kHintText(200, 200, 200);

int scaled(int logical, double ratio) {
    return std::max(1, int(std::lround(logical * ratio)));
}

QString colourText(QRgb rgb) {
    return QStringLiteral("#%1%2%3")
        .arg(qRed(rgb), 2, 16, QLatin1Char('0'))
        .arg(qGreen(rgb), 2, 16, QLatin1Char('0'))
        .arg(qBlue(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The widest of the characters, so that a line never outgrows its measure.
int widestOf(const QFontMetrics& text, const QString& characters) {
    int widest = 0;
    for (const QChar character : characters)
        widest = std::max(widest, text.horizontalAdvance(character));
    return widest;
}

int wrappedHeight(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignHCenter, text)
        .height();
}

// Whether the text wrapped to `width` takes two lines at most (the last line
// may be a pixel or two taller than the line spacing). A line is as tall as
// the text's own line: glyphs from a fallback font, as Chinese or Japanese
// ones, may make it taller than the font's spacing.
bool inTwoLines(const QFont& font, int width, const QString& text) {
    const int spacing = std::max(QFontMetrics(font).lineSpacing(),
                                 wrappedHeight(font, 1 << 20, QString(text).replace('\n', ' ')));
    return wrappedHeight(font, width, text) < 2 * spacing + spacing / 2;
}

// A frame of `width` pixels drawn just outside `inner`.
void frameAround(QPainter& painter, const QRect& inner, int width, const QColor& colour) {
    const QRect outer = inner.adjusted(-width, -width, width, width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

QString LoupeHint() {
    // Two short lines, wrapped further only where a translation is long.
    //: The eyedropper loupe's hint, light on dark under the magnified pixels: two
    //: lines of about 20 characters, no wider than the pixels (a longer line widens
    //: the box).
    return QCoreApplication::translate("Loupe",
                                       "Click picks \u00b7 Esc cancels\nWheel or +/\u2212 zooms");
}

LoupeMetrics LoupeMetrics::at(double ratio, const QFont& base, int zoom) {
    const LoupeZoom& step = kLoupeZooms.at(std::size_t(ZoomedStep(zoom, 0)));
    LoupeMetrics metrics;
    metrics.span = step.span;
    metrics.cell = scaled(step.cellLogical, ratio);
    metrics.padding = scaled(6, ratio);
    metrics.gap = scaled(16, ratio);
    metrics.ring = scaled(1, ratio);
    metrics.swatch = scaled(10, ratio);
    metrics.font = base;
    metrics.font.setPixelSize(scaled(12, ratio));
    const QFontMetrics text(metrics.font);
    const int lineHeight = text.height();
    const int lineGap = scaled(3, ratio);
    const int gridSide = metrics.span * metrics.cell;
    const int colourWidth = metrics.swatch + 2 * metrics.ring + scaled(4, ratio) +
                            text.horizontalAdvance(QLatin1Char('#')) +
                            6 * widestOf(text, QStringLiteral("0123456789ABCDEF"));
    const int positionWidth = text.horizontalAdvance(QStringLiteral(", ")) +
                              10 * widestOf(text, QStringLiteral("0123456789"));
    int contentWidth = std::max({gridSide, colourWidth, positionWidth});

    // The hint in two lines at most: at the width of the content in a
    // slightly smaller font if need be, else as much wider as it takes.
    const QString hint = LoupeHint();
    metrics.hintFont = metrics.font;
    bool fits = false;
    for (const int size : {11, 10, 9}) {
        metrics.hintFont.setPixelSize(scaled(size, ratio));
        if (inTwoLines(metrics.hintFont, contentWidth, hint)) {
            fits = true;
            break;
        }
    }
    const QFontMetrics hintText(metrics.hintFont);
    const int oneLine = hintText.horizontalAdvance(hint) + 1;
    while (!fits && contentWidth < oneLine) {
        contentWidth = std::min(oneLine, contentWidth + scaled(4, ratio));
        fits = inTwoLines(metrics.hintFont, contentWidth, hint);
    }
    const int hintHeight = wrappedHeight(metrics.hintFont, contentWidth, hint);

    const int width = contentWidth + 2 * metrics.padding;
    metrics.grid = QRect((width - gridSide) / 2, metrics.padding, gridSide, gridSide);
    metrics.colourLine =
        QRect(metrics.padding, metrics.grid.bottom() + 1 + lineGap, contentWidth, lineHeight);
    metrics.positionLine = metrics.colourLine.translated(0, lineHeight);
    metrics.hintArea = QRect(metrics.padding, metrics.positionLine.bottom() + 1 + lineGap,
                             contentWidth, hintHeight);
    metrics.size = QSize(width, metrics.hintArea.bottom() + 1 + metrics.padding);
    return metrics;
}

void PaintLoupe(QPainter& painter, const LoupeMetrics& metrics, QPoint topLeft, const QImage& copy,
                QPoint pixel, QPoint position) {
    const QRect whole(topLeft, metrics.size);
    painter.fillRect(whole, kBackground);
    frameAround(painter, whole.adjusted(metrics.ring, metrics.ring, -metrics.ring, -metrics.ring),
                metrics.ring, kFrame);

    const QPoint gridCorner = topLeft + metrics.grid.topLeft();
    const int half = metrics.span / 2;
    const QRect bounds = copy.rect();
    for (int row = 0; row < metrics.span; ++row)
        for (int column = 0; column < metrics.span; ++column) {
            const QPoint source = pixel + QPoint(column - half, row - half);
            const QColor fill =
                bounds.contains(source) ? QColor(copy.pixel(source)) : kBeyondTheCopy;
            painter.fillRect(QRect(gridCorner.x() + column * metrics.cell,
                                   gridCorner.y() + row * metrics.cell, metrics.cell, metrics.cell),
                             fill);
        }
    // The centre cell keeps all its pixels; its outline lies on its neighbours.
    const QRect centre(gridCorner + QPoint(half * metrics.cell, half * metrics.cell),
                       QSize(metrics.cell, metrics.cell));
    frameAround(painter, centre, metrics.ring, Qt::black);
    frameAround(painter, centre.adjusted(-metrics.ring, -metrics.ring, metrics.ring, metrics.ring),
                metrics.ring, Qt::white);

    painter.setFont(metrics.font);
    painter.setPen(kText);
    if (bounds.contains(pixel)) {
        // The swatch and the code, side by side, centred under the cells.
        const QString code = colourText(copy.pixel(pixel));
        const int codeWidth = QFontMetrics(metrics.font).horizontalAdvance(code);
        const int space = metrics.swatch / 2;
        const int groupWidth = metrics.swatch + 2 * metrics.ring + space + codeWidth;
        const QRect line = metrics.colourLine.translated(topLeft);
        const int left = line.left() + (line.width() - groupWidth) / 2;
        const QRect swatch(left + metrics.ring, line.top() + (line.height() - metrics.swatch) / 2,
                           metrics.swatch, metrics.swatch);
        frameAround(painter, swatch, metrics.ring, kFrame);
        painter.fillRect(swatch, QColor(copy.pixel(pixel)));
        painter.drawText(QRect(swatch.right() + 1 + metrics.ring + space, line.top(), codeWidth + 1,
                               line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, code);
    }
    painter.drawText(metrics.positionLine.translated(topLeft), Qt::AlignCenter,
                     QStringLiteral("%1, %2").arg(position.x()).arg(position.y()));
    painter.setFont(metrics.hintFont);
    painter.setPen(kHintText);
    painter.drawText(metrics.hintArea.translated(topLeft),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, LoupeHint());
}

} // namespace tintora::picker
