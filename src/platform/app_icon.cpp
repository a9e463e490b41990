#include "app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tintora::platform {

namespace {
// Three overlapping discs in red, green and blue on a light tile.
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF4, 0xF1, 0xEA));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    const qreal r = size * 0.26;
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    const QPointF centres[] = {
        {size * 0.38, size * 0.38}, {size * 0.62, size * 0.38}, {size * 0.5, size * 0.62}};
    const QColor colours[] = {QColor(230, 40, 40), QColor(40, 180, 60), QColor(40, 80, 230)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(colours[i]);
        painter.drawEllipse(centres[i], r, r);
    }
    return pixmap;
}
} // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace tintora::platform
