#include "main_window/form1.h"
#include "platform/linux_desktop_colour.h"
#include "platform/qt_beep.h"
#include "platform/qt_colour_dialog.h"
#include "platform/qt_input_box.h"
#include "platform/qt_message_box.h"
#include "platform/qt_text_case.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tintora::platform::QtMessageBox messages;
    tintora::platform::QtInputBox input;
    tintora::platform::QtBeep beep;
    tintora::platform::QtTextCase textCase;
    tintora::platform::QtColourDialog colourDialog;
    const auto desktop = tintora::platform::makeDesktopColour();
    tintora::form1 window({messages, input, beep, textCase, colourDialog, *desktop});
    messages.setParent(&window);
    input.setParent(&window);
    colourDialog.setParent(&window);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
