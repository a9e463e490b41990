/*
 * Joins QLabel to TextControl, passing captions as UTF-8 and notifying only once QLabel holds the
 * new one.
 */
#include "platform/widgets/label.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace tintora::platform {

Label::Label(QWidget* parent) : QLabel(parent) {
    // Otherwise QLabel could take a caption that looks like markup for rich text.
    setTextFormat(Qt::PlainText);
}

std::string Label::text() const {
    return QLabel::text().toStdString();
}

void Label::setText(std::string_view text) {
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (caption == QLabel::text())
        return;
    QLabel::setText(caption);
    notifyChange();
}

void Label::mousePressEvent(QMouseEvent* event) {
    // An ignored mouse event would go on to the parent widget.
    event->accept();
}
void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void Label::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

} // namespace tintora::platform
