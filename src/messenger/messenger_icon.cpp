/*
 * Draws the icon in code, a pale speech bubble with three coloured bars, once per pixel size, with
 * each coordinate a fraction of that size so the shape scales.
 */
#include "messenger/messenger_icon_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tintora {

namespace {
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(s * 0.06, s * 0.08, s * 0.88, s * 0.64), s * 0.14, s * 0.14);
    QPainterPath tail;
    tail.moveTo(s * 0.24, s * 0.68);
    tail.lineTo(s * 0.18, s * 0.94);
    tail.lineTo(s * 0.46, s * 0.70);
    tail.closeSubpath();
    // The outline is a 24th of the size but at least one pixel: 16 gives 0.67, raised to 1, and 48
    // gives 2.
    painter.setPen(QPen(QColor(0x30, 0x30, 0x38), qMax(1.0, s / 24)));
    painter.setBrush(QColor(0xFF, 0xF6, 0xC8));
    // United into one path, so that no outline is drawn where the tail meets the bubble.
    painter.drawPath(bubble.united(tail));

    painter.setPen(Qt::NoPen);
    const QColor lines[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 80, 220)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(lines[i]);
        painter.drawRoundedRect(
            QRectF(s * 0.18, s * (0.2 + 0.15 * i), s * (0.64 - 0.12 * i), s * 0.08), s * 0.03,
            s * 0.03);
    }
    return pixmap;
}
} // namespace

QIcon messengerIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace tintora
