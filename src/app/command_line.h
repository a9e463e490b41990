#pragma once

#include "colour/colour_format.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tintora::app {

// What the command line asks of the windows that main() opens.
struct Options {
    bool messenger = false;                   // --messenger: the messenger colours window alone
    bool pick = false;                        // --pick: one pick with the overlay alone, printed
    ColourFormat format = ColourFormat::Html; // --format: how the pick is printed
    bool copy = false;                        // --copy: the pick also on the clipboard
    bool notify = false;                      // --notify: a desktop notification of the pick
    // The detached holder that --copy leaves behind: serves this text on the
    // clipboard until another program takes it. Not for users.
    std::optional<std::string> serveClipboard;
    // Qt's -platform and -display, where given: a pick checks the display
    // before Qt, which would abort without one.
    std::string platform;
    std::string display;
};

enum class CommandLineAction {
    Run,         // go on and start the windows
    ShowHelp,    // print the usage on standard output, exit 0
    ShowVersion, // print the version on standard output, exit 0
    Reject,      // print the error on standard error, one line, exit 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    Options options;
    std::string error; // why the command line was rejected
};

// Reads the program's arguments, argv[0] first. Qt's own options (-platform,
// -display, -style, ...) are accepted with their values and left for Qt, which
// reads them from argv itself; anything else unknown is rejected. Touches no
// window system, so it runs before any QApplication exists.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();
std::string versionText();

// The hidden option that starts --copy's clipboard holder, without its dashes.
inline constexpr const char* kServeClipboardOption = "serve-clipboard";

// The exit statuses; a pick uses all four, every other run 0 and 2.
inline constexpr int kExitPicked = 0;
inline constexpr int kExitCancelled = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNothingPicked = 3;

// Prints what a help, version or rejected command line asks for and returns
// the exit status; returns nothing when the program should go on.
std::optional<int> answerCommandLine(const CommandLine& commandLine, std::ostream& out,
                                     std::ostream& err);

} // namespace tintora::app
