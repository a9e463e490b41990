#include "form2.h"

#include "twips.h"

#include <QEvent>

namespace tintora::picker {

Form2::Form2(std::function<void()> activate)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), activate_(std::move(activate)),
      picture1_(this) {
    setWindowTitle(QString());
    // The stored place and size, used only when the overlay is the first window.
    setGeometry(TwipsToPixels(0), TwipsToPixels(0), TwipsToPixels(4680), TwipsToPixels(3195));
    picture1_.setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(4455),
                          TwipsToPixels(2775));
}

void Form2::Form_Activate() {
    if (activate_)
        activate_();
}

bool Form2::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

} // namespace tintora::picker
