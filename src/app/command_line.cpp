#include "app/command_line.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace tintora::app {

namespace {

// The options that Qt 6's QGuiApplication, QApplication and xcb platform read
// from argv on Linux (with one dash or two), as the manual page lists them:
// the parser must not reject them, and must take the value of those that have
// one, so that it is not seen as a stray argument. ("-geometry", "-title" and
// "-icon" are the X11 names of the "-qwindow..." ones; "-display", "-name",
// "-visual", "-nograb" and "-dograb" belong to xcb.)
const char* const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "style",
    "stylesheet",
    "display",
    "name",
    "visual",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Qt reads "-style=fusion" and "-stylesheet=file", but takes every other value
// only from the next argument: "-platform=offscreen" would be ignored by Qt.
const char* const kQtOptionsWithJoinedValue[] = {"style", "stylesheet"};

// The Qt option given as "-name=value" whose value Qt would not see, if any.
std::optional<QString> joinedValueQtIgnores(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || !argument.contains(QLatin1Char('=')))
            continue;
        QString name = argument.left(argument.indexOf(QLatin1Char('=')));
        name.remove(0, name.startsWith(QLatin1String("--")) ? 2 : 1);
        const auto is = [&name](const char* qtName) {
            return name == QLatin1String(qtName);
        };
        if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), is) &&
            std::none_of(std::begin(kQtOptionsWithJoinedValue), std::end(kQtOptionsWithJoinedValue),
                         is))
            return name;
    }
    return std::nullopt;
}

// The help of --format: one sentence over the list of formats, wrapped under
// the column of the options' help; a format and its shape stay on one line.
std::string formatHelp() {
    constexpr std::size_t kWidth = 79;
    const std::string indent(19, ' ');
    std::vector<std::string> units = {"How", "--pick", "prints", "the", "colour:"};
    const auto formats = colourFormatNames();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        std::string unit = std::string(formats[i].name) + " (" + std::string(formats[i].shape) +
                           (i == 0 ? ", the default)" : ")");
        unit += i + 2 < formats.size() ? "," : i + 1 < formats.size() ? " or" : ".";
        units.push_back(std::move(unit));
    }
    std::string help;
    std::string line = "  --format FORMAT  ";
    bool lineEmpty = true;
    for (const std::string& unit : units) {
        if (!lineEmpty && line.size() + 1 + unit.size() > kWidth) {
            help += line + '\n';
            line = indent;
            lineEmpty = true;
        }
        line += (lineEmpty ? "" : " ") + unit;
        lineEmpty = false;
    }
    return help + line + '\n';
}

QCommandLineOption hiddenOption(const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption messenger(QStringLiteral("messenger"));
    const QCommandLineOption pick(QStringLiteral("pick"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption copy(QStringLiteral("copy"));
    const QCommandLineOption notify(QStringLiteral("notify"));
    parser.addOptions({help, version, messenger, pick, format, copy, notify});
    parser.addOption(hiddenOption(kServeClipboardOption, true));
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(hiddenOption(name, true));
    for (const char* name : kQtFlags)
        parser.addOption(hiddenOption(name, false));

    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromLocal8Bit(argument.data(), qsizetype(argument.size())));
    if (list.isEmpty())
        list.append(QStringLiteral("tintora"));

    CommandLine result;
    if (!parser.parse(list)) {
        result.action = CommandLineAction::Reject;
        result.error = parser.errorText().toStdString();
        return result;
    }
    if (const auto name = joinedValueQtIgnores(list)) {
        result.action = CommandLineAction::Reject;
        result.error = "Qt's option -" + name->toStdString() +
                       " takes its value as the next argument, not after '='.";
        return result;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        result.action = CommandLineAction::Reject;
        result.error = "Unexpected argument '" + stray.first().toStdString() + "'.";
        return result;
    }
    if (parser.isSet(help))
        result.action = CommandLineAction::ShowHelp;
    else if (parser.isSet(version))
        result.action = CommandLineAction::ShowVersion;
    Options& options = result.options;
    options.messenger = parser.isSet(messenger);
    options.pick = parser.isSet(pick);
    options.copy = parser.isSet(copy);
    options.notify = parser.isSet(notify);
    options.platform = parser.value(QStringLiteral("platform")).toStdString();
    options.display = parser.value(QStringLiteral("display")).toStdString();
    if (parser.isSet(QString::fromLatin1(kServeClipboardOption)))
        options.serveClipboard =
            parser.value(QString::fromLatin1(kServeClipboardOption)).toStdString();
    if (result.action != CommandLineAction::Run)
        return result;

    const auto reject = [&result](std::string error) {
        result.action = CommandLineAction::Reject;
        result.error = std::move(error);
        return result;
    };
    if (parser.isSet(format)) {
        const std::string name = parser.value(format).toStdString();
        const auto known = colourFormatNamed(name);
        if (!known)
            return reject("Unknown format '" + name + "'; the formats are " +
                          colourFormatNameList() + ".");
        options.format = *known;
    }
    if (!options.pick && parser.isSet(format))
        return reject("--format needs --pick.");
    if (!options.pick && options.copy)
        return reject("--copy needs --pick.");
    if (!options.pick && options.notify)
        return reject("--notify needs --pick.");
    if (options.pick && options.messenger)
        return reject("--pick and --messenger cannot be used together.");
    return result;
}

std::string usageText() {
    return "Usage: tintora [--messenger] [Qt options]\n"
           "       tintora --pick [--format FORMAT] [--copy] [--notify] [Qt options]\n"
           "       tintora --help | --version\n"
           "Compose, pick and convert colours.\n"
           "\n"
           "Options:\n"
           "  --messenger      Open the messenger colours window (Chromaset) alone.\n"
           "  --pick           Pick one colour from the screen and print it, without the\n"
           "                   main window: click a pixel (or press Return) to pick it,\n"
           "                   the arrows move the pointer, the wheel or + and - zoom\n"
           "                   the loupe, Esc cancels.\n" +
           formatHelp() +
           "  --copy           With --pick, also put the colour on the clipboard, where\n"
           "                   it stays after tintora has ended.\n"
           "  --notify         With --pick, also show a desktop notification of the colour\n"
           "                   (where the desktop has a notification service).\n"
           "  -h, --help       Print this help and exit.\n"
           "  -v, --version    Print the version and exit.\n"
           "\n"
           "Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command\n"
           "line, 3 nothing could be picked (the reason is on standard error).\n"
           "\n"
           "Qt's standard options, such as -platform, -display and -style, are passed on\n"
           "to Qt (tintora(1) lists them). The messenger settings are read from\n"
           "$WINEPREFIX (default ~/.wine).\n"
           "\n"
           "README.md in Tintora's source tells what this help leaves out.\n";
}

std::string versionText() {
    return "tintora " TINTORA_VERSION "\n";
}

std::optional<int> answerCommandLine(const CommandLine& commandLine, std::ostream& out,
                                     std::ostream& err) {
    switch (commandLine.action) {
    case CommandLineAction::Run:
        return std::nullopt;
    case CommandLineAction::ShowHelp:
        out << usageText() << std::flush;
        return 0;
    case CommandLineAction::ShowVersion:
        out << versionText() << std::flush;
        return 0;
    case CommandLineAction::Reject:
        // One line, as a shell user expects: the fault and where to read on.
        err << "tintora: " << commandLine.error << " Try 'tintora --help'.\n" << std::flush;
        return kExitUsage;
    }
    return std::nullopt;
}

} // namespace tintora::app
