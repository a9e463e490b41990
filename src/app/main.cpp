#include "app/command_line_pick_run_p.h"
#include "app/messenger_window_p.h"
#include "app/no_display_p.h"
#include "app/pick_display_p.h"

#include "app/command_line.h"
#include "app/main_window_run.h"
#include "platform/language/user_translations.h"
#include "platform/widgets/app_icon.h"

#include <iostream>

#include <QApplication>

int main(int argc, char** argv) {
    using namespace tintora::app;
    using tintora::platform::TranslatedWithoutWindows;
    // The user's language, chosen and loaded before the first line is said.
    tintora::platform::UserTranslations translations;
    // Read the command line before QApplication, which aborts on xcb without a
    // display: --help, --version and a wrong option need none.
    const std::vector<std::string> arguments(argv, argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action != CommandLineAction::Run) {
        // Read once more with the translations installed: its lines, and Qt's
        // own about a wrong option, in the user's language.
        const TranslatedWithoutWindows speaking(translations, argc, argv);
        return answerCommandLine(parseCommandLine(arguments), std::cout, std::cerr).value_or(0);
    }
    if (!displayNamed(argc, argv)) {
        const TranslatedWithoutWindows speaking(translations, argc, argv);
        tellNoDisplayNamed(std::cerr);
        return kExitNoDisplay;
    }
    const Options& options = commandLine.options;
    // A display that is named but cannot be reached would make Qt abort: the
    // user is told why in one line instead.
    if (const auto why = whyNoDisplay(options)) {
        const TranslatedWithoutWindows speaking(translations, argc, argv);
        const QString reason = QString::fromStdString(noDisplayReason(*why));
        if (options.pick)
            //: A line on standard error, after "tintora: "; %1 says why (its own text).
            std::cerr << "tintora: "
                      << QCoreApplication::translate("CommandLine", "no display to pick from: %1")
                             .arg(reason)
                             .toStdString()
                      << '\n';
        else if (!options.serveClipboard)
            //: A line on standard error, after "tintora: "; %1 says why (its own text).
            std::cerr << "tintora: "
                      << QCoreApplication::translate("CommandLine", "no display: %1")
                             .arg(reason)
                             .toStdString()
                      << '\n';
        return options.pick || options.serveClipboard ? kExitNothingPicked : kExitNoDisplay;
    }

    QApplication app(argc, argv);
    translations.install();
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
