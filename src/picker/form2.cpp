#include "picker/form2_p.h"

#include "platform/widgets/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

namespace tintora::picker {

Form2::Form2(std::function<void()> activate)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), activate_(std::move(activate)),
      picture1_(this) {
    setWindowTitle(QString());
    setMouseTracking(true);
    // The stored place and size, used only when the overlay is the first window.
    setGeometry(platform::twipsToPixels(0), platform::twipsToPixels(0),
                platform::twipsToPixels(4680), platform::twipsToPixels(3195));
    picture1_.setGeometry(platform::twipsToPixels(120), platform::twipsToPixels(120),
                          platform::twipsToPixels(4455), platform::twipsToPixels(2775));
}

void Form2::Form_Activate() {
    if (activate_)
        activate_();
}

bool Form2::event(QEvent* event) {
    // Under a fractional scale factor the toolkit rounds the pointer to whole
    // logical pixels, so a pointer on the last device pixel of the screen can
    // land just past the picture box, on the form: hand such moves and
    // presses on to the box, which reads the device pixel under the pointer.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent forwarded(mouse->type(), picture1_.mapFrom(this, mouse->position()),
                              mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                              mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(&picture1_, &forwarded);
        return true;
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

} // namespace tintora::picker
