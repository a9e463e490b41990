#include "app/command_line.h"
#include "app/main_window_run.h"
#include "app/messenger_window.h"
#include "app/no_display.h"
#include "platform/widgets/app_icon.h"

#include <iostream>

#include <QApplication>

int main(int argc, char** argv) {
    // Read the command line before QApplication, which aborts on xcb without a
    // display: --help, --version and a wrong option need none.
    const tintora::app::CommandLine commandLine =
        tintora::app::parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto exitStatus = tintora::app::answerCommandLine(commandLine, std::cout, std::cerr))
        return *exitStatus;
    if (const auto exitStatus = tintora::app::refuseWithoutDisplay(argc, argv, std::cerr))
        return *exitStatus;

    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    QApplication::setWindowIcon(tintora::platform::applicationIcon());
    if (commandLine.options.messenger)
        return tintora::app::runMessengerWindow();
    return tintora::app::runMainWindow();
}
