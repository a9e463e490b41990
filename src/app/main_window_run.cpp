#include "app/main_window_run.h"

#include "main_window/form1.h"
#include "platform/linux_desktop_colour.h"
#include "platform/qt_beep.h"
#include "platform/qt_colour_dialog.h"
#include "platform/qt_input_box.h"
#include "platform/qt_message_box.h"
#include "platform/qt_text_case.h"

#include <QApplication>

namespace tintora::app {

int runMainWindow() {
    platform::QtMessageBox messages;
    platform::QtInputBox input;
    platform::QtBeep beep;
    platform::QtTextCase textCase;
    platform::QtColourDialog colourDialog;
    const auto desktop = platform::makeDesktopColour();
    form1 window({messages, input, beep, textCase, colourDialog, *desktop});
    messages.setParent(&window);
    input.setParent(&window);
    colourDialog.setParent(&window);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}

} // namespace tintora::app
