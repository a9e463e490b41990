#include "picker/loupe_painter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>

namespace tintora::picker {

namespace {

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
    return QString::fromUtf8("Click or Enter to pick \u00b7 Esc to cancel \u00b7 arrows move");
}

LoupeMetrics LoupeMetrics::at(double ratio, const QFont& base) {
    LoupeMetrics metrics;
    metrics.cell = scaled(kCellLogical, ratio);
    metrics.padding = scaled(6, ratio);
    metrics.gap = scaled(16, ratio);
    metrics.ring = scaled(1, ratio);
    metrics.font = base;
    metrics.font.setPixelSize(scaled(12, ratio));
    const QFontMetrics text(metrics.font);
    metrics.textHeight = text.height();
    const int gridSide = kLoupeSpan * metrics.cell;
    const int textWidth =
        std::max(text.horizontalAdvance(LoupeHint()),
                 text.horizontalAdvance(QStringLiteral("#DDDDDD    88888, 88888")));
    const int width = std::max(gridSide, textWidth) + 2 * metrics.padding;
    const int lineGap = scaled(3, ratio);
    metrics.size = QSize(width, metrics.padding + gridSide + lineGap +
                                    2 * (metrics.textHeight + lineGap) + metrics.padding);
    metrics.grid = QRect((width - gridSide) / 2, metrics.padding, gridSide, gridSide);
    return metrics;
}

void PaintLoupe(QPainter& painter, const LoupeMetrics& metrics, QPoint topLeft, const QImage& copy,
                QPoint pixel, QPoint position) {
    const QRect whole(topLeft, metrics.size);
    painter.fillRect(whole, kBackground);
    frameAround(painter, whole.adjusted(metrics.ring, metrics.ring, -metrics.ring, -metrics.ring),
                metrics.ring, kFrame);

    const QPoint gridCorner = topLeft + metrics.grid.topLeft();
    const int half = LoupeMetrics::kLoupeSpan / 2;
    const QRect bounds = copy.rect();
    for (int row = 0; row < LoupeMetrics::kLoupeSpan; ++row)
        for (int column = 0; column < LoupeMetrics::kLoupeSpan; ++column) {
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

    const int lineGap = (metrics.size.height() - metrics.grid.bottom() - 1 - metrics.padding -
                         2 * metrics.textHeight) /
                        3;
    const int textLeft = topLeft.x() + metrics.padding;
    const int textWidth = metrics.size.width() - 2 * metrics.padding;
    const QRect colourLine(textLeft, gridCorner.y() + metrics.grid.height() + lineGap, textWidth,
                           metrics.textHeight);
    const QRect hintLine = colourLine.translated(0, metrics.textHeight + lineGap);
    painter.setFont(metrics.font);
    painter.setPen(kText);
    const QString colour = bounds.contains(pixel) ? colourText(copy.pixel(pixel)) : QString();
    painter.drawText(colourLine, Qt::AlignLeft | Qt::AlignVCenter, colour);
    painter.drawText(colourLine, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1, %2").arg(position.x()).arg(position.y()));
    painter.setPen(kHintText);
    painter.drawText(hintLine, Qt::AlignLeft | Qt::AlignVCenter, LoupeHint());
}

} // namespace tintora::picker
