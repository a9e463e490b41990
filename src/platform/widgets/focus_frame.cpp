#include "platform/widgets/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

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

// Keeps the viewport it was made for rather than asking the box, because the
// box sends its last focus-out from QWidget's destructor, when it is no longer
// a scroll area.
class FocusRepaint : public QObject {
public:
    explicit FocusRepaint(QAbstractScrollArea& box)
        : QObject(&box), box_(&box), viewport_(box.viewport()) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && viewport_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            viewport_->update();
        return false;
    }

private:
    const QObject* box_;
    QPointer<QWidget> viewport_;
};

} // namespace

void repaintOnFocusChange(QAbstractScrollArea& box) {
    new FocusRepaint(box);
}

} // namespace tintora::platform
