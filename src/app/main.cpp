#include "app/command_line_pick_run_p.h"
#include "app/messenger_window_p.h"
#include "app/no_display_p.h"
#include "app/pick_display_p.h"

#include "app/command_line.h"
#include "app/main_window_run.h"
#include "platform/widgets/app_icon.h"

#include <iostream>

#include <QApplication>

int main(int argc, char** argv) {
    using namespace tintora::app;
    // Read the command line before QApplication, which aborts on xcb without a
    // display: --help, --version and a wrong option need none.
    const CommandLine commandLine = parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto exitStatus = answerCommandLine(commandLine, std::cout, std::cerr))
        return *exitStatus;
    if (const auto exitStatus = refuseWithoutDisplay(argc, argv, std::cerr))
        return *exitStatus;
    const Options& options = commandLine.options;
    // A display that is named but cannot be reached would make Qt abort: the
    // user is told why in one line instead.
    if (const auto why = whyNoDisplay(options)) {
        if (options.pick)
            //: A line on standard error, after "tintora: "; %1 says why (its own text).
            std::cerr << "tintora: "
                      << QCoreApplication::translate("CommandLine", "no display to pick from: %1")
                             .arg(QString::fromStdString(*why))
                             .toStdString()
                      << '\n';
        else if (!options.serveClipboard)
            //: A line on standard error, after "tintora: "; %1 says why (its own text).
            std::cerr << "tintora: "
                      << QCoreApplication::translate("CommandLine", "no display: %1")
                             .arg(QString::fromStdString(*why))
                             .toStdString()
                      << '\n';
        return options.pick || options.serveClipboard ? kExitNothingPicked : kExitNoDisplay;
    }

    QApplication app(argc, argv);
    if (options.serveClipboard)
        return runClipboardHolder(options);
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));
    QApplication::setWindowIcon(tintora::platform::applicationIcon());
    if (options.pick)
        return runCommandLinePick(options, std::cout, std::cerr);
    if (options.messenger)
        return runMessengerWindow();
    return runMainWindow();
}
