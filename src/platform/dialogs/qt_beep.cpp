/*
 * Passes the beep on to Qt's static application call.
 */
#include "platform/dialogs/qt_beep.h"

#include <QApplication>

namespace tintora::platform {

void QtBeep::beep() {
    QApplication::beep();
}

} // namespace tintora::platform
