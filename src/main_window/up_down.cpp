/*
 * Arrow clicks and the Up and Down keys all meet in stepBy(), which reads the buddy box, moves by
 * the increment and writes the result back. The buddy is held by reference, so it must still exist
 * whenever a step runs. The arrows refuse focus, which makes the pair a single Tab stop, and its
 * focus events recolour both arrows.
 */
#include "main_window/up_down_p.h"

#include "colour/long_value.h"
#include "colour/number_text.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>

namespace tintora {

UpDown::UpDown(platform::TextControl& buddy, int increment, QWidget* parent)
    : QWidget(parent), buddy_(buddy), increment_(increment), up_(this), down_(this) {
    setFocusPolicy(Qt::TabFocus);
    for (QToolButton* arrow : {&up_, &down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // A held arrow keeps emitting clicked, so it goes on stepping until released.
        arrow->setAutoRepeat(true);
    }
    up_.setArrowType(Qt::UpArrow);
    down_.setArrowType(Qt::DownArrow);
    connect(&up_, &QToolButton::clicked, this, [this] { stepBy(+1); });
    connect(&down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::stepBy(int direction) {
    // Typing does not update position_, so it serves only when the text does not convert. With
    // increment 10, a box holding 300 counts as 255 and steps down to 245.
    int from = position_;
    if (const auto boxNumber = TextToInteger(buddy_.text()))
        from = std::clamp<int>(*boxNumber, kLowest, kHighest);
    // Stored before the box is written, so change handling that setText() sets off already finds
    // the new position.
    position_ = std::clamp(from + direction * increment_, kLowest, kHighest);
    buddy_.setText(DecimalText(position_));
}

void UpDown::setPairName(const QString& name) {
    setAccessibleName(name);
    //: Screen reader name of an arrow pair's upper arrow; %1 is the pair's name
    //: ("Red, step 1").
    up_.setAccessibleName(QCoreApplication::translate("Form1", "%1, up").arg(name));
    //: Screen reader name of an arrow pair's lower arrow; %1 is the pair's name
    //: ("Red, step 1").
    down_.setAccessibleName(QCoreApplication::translate("Form1", "%1, down").arg(name));
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        stepBy(+1);
    else if (event->key() == Qt::Key_Down)
        stepBy(-1);
    else
        QWidget::keyPressEvent(event);
}

void UpDown::focusInEvent(QFocusEvent* event) {
    showFocusMark(true);
    QWidget::focusInEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent* event) {
    showFocusMark(false);
    QWidget::focusOutEvent(event);
}

// The arrows cover the whole pair, so the mark is their own colouring.
void UpDown::showFocusMark(bool focused) {
    for (QToolButton* arrow : {&up_, &down_}) {
        if (!focused) {
            // An empty palette drops the arrow's own colours, and it inherits the pair's again.
            arrow->setPalette(QPalette());
            continue;
        }
        QPalette marked = palette();
        for (const auto role : {QPalette::Button, QPalette::Window})
            marked.setColor(role, marked.color(QPalette::Highlight));
        for (const auto role : {QPalette::ButtonText, QPalette::WindowText})
            marked.setColor(role, marked.color(QPalette::HighlightedText));
        arrow->setPalette(marked);
    }
}

void UpDown::resizeEvent(QResizeEvent* /*event*/) {
    // An odd height gives its spare pixel to the lower arrow: 25 splits into 12 and 13.
    const int upperHeight = height() / 2;
    up_.setGeometry(0, 0, width(), upperHeight);
    down_.setGeometry(0, upperHeight, width(), height() - upperHeight);
}

} // namespace tintora
