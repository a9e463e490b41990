#include "platform/dialogs/qt_message_box.h"

#include <QMessageBox>

namespace tintora::platform {

namespace {
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::CriticalStop:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtMessageBox::show(const Message& message) {
    // The title is set on the box itself: an application display name would be
    // appended to every window title on X11.
    QMessageBox box(qtIcon(message.icon), QString::fromStdString(message.shownTitle()),
                    QString::fromStdString(message.text), QMessageBox::Ok, parent_);
    box.exec();
}

} // namespace tintora::platform
