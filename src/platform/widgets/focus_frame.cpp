#include "platform/widgets/focus_frame.h"

#include <QEvent>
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

namespace {

class FocusRepaint : public QObject {
public:
    explicit FocusRepaint(QAbstractScrollArea& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            box_.viewport()->update();
        return false;
    }

private:
    QAbstractScrollArea& box_;
};

} // namespace

void repaintOnFocusChange(QAbstractScrollArea& box) {
    new FocusRepaint(box);
}

} // namespace tintora::platform
