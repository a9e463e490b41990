#include "platform/widgets/focus_frame.h"

#include <QPainter>

namespace tintora::platform {

void drawFocusFrame(QWidget& viewport) {
    constexpr int kWidth = 2;
    QPainter painter(&viewport);
    QPen pen(viewport.palette().color(QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(
        QRectF(viewport.rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

} // namespace tintora::platform
