#include "platform/dialogs/qt_input_box.h"

#include <QInputDialog>
#include <QLineEdit>

namespace tintora::platform {

std::string QtInputBox::ask(const InputRequest& request) {
    bool accepted = false;
    const QString answer = QInputDialog::getText(
        parent_, QString::fromStdString(request.title), QString::fromStdString(request.prompt),
        QLineEdit::Normal, QString::fromStdString(request.defaultText), &accepted);
    // Qt gives a null string both for Cancel and for an empty OK; only the flag tells.
    return accepted ? answer.toStdString() : std::string();
}

} // namespace tintora::platform
