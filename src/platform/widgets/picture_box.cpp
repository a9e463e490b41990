#include "platform/widgets/picture_box.h"
#include "platform/widgets/accessible_swatch_p.h"

#include "platform/api/long_colour_rgb.h"

#include <QAccessible>
#include <QBackingStore>
#include <QPainter>
#include <QWindow>

namespace tintora::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    AccessibleSwatch::install();
}

void PictureBox::setBackColour(std::int32_t longColour) {
    if (longColour == backColour_)
        return;
    backColour_ = longColour;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, longColour);
        QAccessible::updateAccessibility(&changed);
    }
}

// Qt's repaint() paints and flushes every widget of the window that waits for
// a paint, which during a live pick are the long value's views too. The swatch
// paints only itself into the window's backing store and flushes only its own
// rectangle; the others follow at the next event loop pass as usual. The
// update() of setBackColour stays pending, so the usual paint sees the same
// colour again.
void PictureBox::refresh() {
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* handle = top->windowHandle();
    if (store == nullptr || handle == nullptr || !isVisible() || !handle->isExposed() ||
        !updatesEnabled() || store->size().isEmpty()) {
        repaint();
        return;
    }
    const QRect area(mapTo(top, QPoint(0, 0)), size());
    const QRegion region = QRegion(area) & QRegion(top->rect());
    if (region.isEmpty())
        return;
    store->beginPaint(region);
    {
        QPainter painter(store->paintDevice());
        painter.setClipRegion(region);
        paintSwatch(painter, area);
    }
    store->endPaint();
    store->flush(region, handle);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintSwatch(painter, rect());
}

void PictureBox::paintSwatch(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, QColor::fromRgb(rgbOfLong(backColour_)));
    if (!hasFocus())
        return;
    constexpr int kInset = 3;
    const QRect mark = area.adjusted(kInset, kInset, -kInset - 1, -kInset - 1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(mark);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawRect(mark);
}

} // namespace tintora::platform
