#include "picker/eyedropper_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tintora::picker {

namespace {
// Whether the focused control takes typed text, a sign among it.
bool textBoxHasTheFocus() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr)
        return false;
    if (const auto* edit = qobject_cast<const QTextEdit*>(focused))
        return !edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focused))
        return !plain->isReadOnly();
    if (const auto* line = qobject_cast<const QLineEdit*>(focused))
        return !line->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(focused) != nullptr;
}
} // namespace

EyedropperKeys::EyedropperKeys(Handlers handlers) : handlers_(std::move(handlers)) {}

EyedropperKeys::~EyedropperKeys() {
    setOn(false);
}

void EyedropperKeys::setOn(bool on) {
    QCoreApplication* application = QCoreApplication::instance();
    if (on == on_ || application == nullptr)
        return;
    on_ = on;
    if (on)
        application->installEventFilter(this);
    else
        application->removeEventFilter(this);
}

EyedropperKeys::Meaning EyedropperKeys::meaningOf(const QKeyEvent& key) {
    // The keypad's arrows and Enter count as the others.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool shifted = modifiers == Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!plain && !shifted)
            return {};
        const int step = shifted ? kShiftStep : kStep;
        const int dx = key.key() == Qt::Key_Left ? -step : key.key() == Qt::Key_Right ? step : 0;
        const int dy = key.key() == Qt::Key_Up ? -step : key.key() == Qt::Key_Down ? step : 0;
        return {Action::Move, dx, dy};
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return plain ? Meaning{Action::Pick} : Meaning{};
    case Qt::Key_Escape:
        return plain ? Meaning{Action::Cancel} : Meaning{};
    // "+" is a shifted key on many layouts, and "=" its unshifted one.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        if ((!plain && !shifted) || textBoxHasTheFocus())
            return {};
        return {Action::Zoom, key.key() == Qt::Key_Minus ? -1 : 1, 0};
    default:
        return {};
    }
}

bool EyedropperKeys::eventFilter(QObject* watched, QEvent* event) {
    if (!on_)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const Meaning meaning = meaningOf(*static_cast<QKeyEvent*>(event));
    if (meaning.action == Action::None)
        return QObject::eventFilter(watched, event);
    // Taken here, the key reaches no control and triggers no shortcut. The
    // override is accepted so that the press comes as a key event rather than
    // a shortcut; the press itself acts; the release is only kept away.
    event->accept();
    if (type != QEvent::KeyPress)
        return true;
    switch (meaning.action) {
    case Action::Move:
        if (handlers_.move)
            handlers_.move(meaning.dx, meaning.dy);
        break;
    case Action::Pick:
        if (handlers_.pick)
            handlers_.pick();
        break;
    case Action::Cancel:
        if (handlers_.cancel)
            handlers_.cancel();
        break;
    case Action::Zoom:
        if (handlers_.zoom)
            handlers_.zoom(meaning.dx);
        break;
    case Action::None:
        break;
    }
    return true;
}

} // namespace tintora::picker
