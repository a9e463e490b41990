#include "app/command_line.h"
#include "main_window/form1.h"
#include "platform/app_icon.h"
#include "platform/linux_desktop_colour.h"
#include "platform/qt_beep.h"
#include "platform/qt_colour_dialog.h"
#include "platform/qt_input_box.h"
#include "platform/qt_message_box.h"
#include "platform/qt_text_case.h"

#include <iostream>

#include <QApplication>

int main(int argc, char** argv) {
    // Read the command line before QApplication, which aborts on xcb without a
    // display: --help, --version and a wrong option need none.
    const tintora::app::CommandLine commandLine =
        tintora::app::parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto exitStatus = tintora::app::answerCommandLine(commandLine, std::cout, std::cerr))
        return *exitStatus;

    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    QApplication::setWindowIcon(tintora::platform::applicationIcon());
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
