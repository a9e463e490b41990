/*
 * Picks, by the control's runtime type, a closure that later blanks that control's text; nothing
 * changes until the caller runs it. The casts are tried in order and the first match wins, while a
 * control of no listed type raises an exception at once, not when the closure runs. Each closure
 * holds a bare pointer, so the control must outlive it.
 */
#include "support/text_removal.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>

namespace tintora::testing {

std::function<void()> removeTextOf(QWidget& control) {
    if (auto* box = qobject_cast<QLineEdit*>(&control))
        return [box] {
            const QSignalBlocker quiet(box);
            // The qualified name calls Qt's own setter, past any function of the same name in a
            // derived class.
            box->QLineEdit::setText(QString());
        };
    if (auto* box = qobject_cast<QTextEdit*>(&control))
        return [box] {
            const QSignalBlocker quiet(box);
            box->QTextEdit::setPlainText(QString());
        };
    if (auto* list = qobject_cast<QListWidget*>(&control))
        return [list] {
            const QSignalBlocker quiet(list);
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setText(QString());
        };
    if (auto* label = qobject_cast<QLabel*>(&control))
        return [label] {
            label->QLabel::setText(QString());
        };
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return [button] {
            button->setText(QString());
        };
    // A frame's caption breaks its line, so without the caption the line would
    // run behind it: the caption is drawn in its own background colour instead.
    if (auto* frame = qobject_cast<QGroupBox*>(&control))
        return [frame] {
            QPalette hidden = frame->palette();
            // Only this one role changes, so the frame keeps its layout.
            hidden.setColor(frame->foregroundRole(), hidden.color(frame->backgroundRole()));
            frame->setPalette(hidden);
        };
    throw std::invalid_argument("no text to take from " + control.objectName().toStdString());
}

} // namespace tintora::testing
