#include "app/command_line.h"
#include "app/terminal_columns_p.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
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
    constexpr int kWidth = 79;
    const QString indent(19, QLatin1Char(' '));
    //: The help of --format (--help), wrapped at its spaces under the column of the
    //: options' help, before the list of formats. Keep "--pick" as it is.
    QStringList units = QCoreApplication::translate("CommandLine", "How --pick prints the colour:")
                            .split(QLatin1Char(' '));
    const auto formats = colourFormatNames();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const QString name = QString::fromLatin1(formats[i].name);
        const QString shape = QCoreApplication::translate("CommandLine", formats[i].shape.data());
        QString unit = i == 0
                           //: The first format in the help of --format: %1 is its name
                           //: ("html"), %2 its shape ("#RRGGBB").
                           ? QCoreApplication::translate("CommandLine", "%1 (%2, the default)")
                                 .arg(name, shape)
                           : QStringLiteral("%1 (%2)").arg(name, shape);
        //: A format in the help of --format's list, followed by the next one.
        unit = i + 2 < formats.size() ? QCoreApplication::translate("CommandLine", "%1,").arg(unit)
               //: The last but one format in the help of --format's list.
               : i + 1 < formats.size()
                   ? QCoreApplication::translate("CommandLine", "%1 or").arg(unit)
                   //: The last format in the help of --format's list.
                   : QCoreApplication::translate("CommandLine", "%1.").arg(unit);
        units.append(unit);
    }
    QString help;
    QString line = QStringLiteral("  --format FORMAT  ");
    bool lineEmpty = true;
    for (const QString& unit : units) {
        if (!lineEmpty && terminalColumns(line) + 1 + terminalColumns(unit) > kWidth) {
            help += line + QLatin1Char('\n');
            line = indent;
            lineEmpty = true;
        }
        line += (lineEmpty ? QString() : QStringLiteral(" ")) + unit;
        lineEmpty = false;
    }
    return (help + line + QLatin1Char('\n')).toStdString();
}

// An option and its help: the help's lines (as the translation breaks them)
// under one column.
std::string optionHelp(const char* option, const QString& help) {
    constexpr int kColumn = 19;
    QString text = QStringLiteral("  %1").arg(QString::fromLatin1(option), -(kColumn - 2));
    const QStringList lines = help.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += (i == 0 ? QString() : QString(kColumn, QLatin1Char(' '))) + lines[i] +
                QLatin1Char('\n');
    return text.toStdString();
}

// The formats' names joined as a sentence lists them: "html, hex, ... and long-hex".
QString formatNameList() {
    const auto names = colourFormatNames();
    QString list = QString::fromLatin1(names.front().name);
    for (std::size_t i = 1; i < names.size(); ++i)
        list = i + 1 < names.size()
                   ? list + QStringLiteral(", ") + QString::fromLatin1(names[i].name)
                   //: Joins the last format name to the list in an error line:
                   //: "html, hex, rgb, hsl, long and long-hex".
                   : QCoreApplication::translate("CommandLine", "%1 and %2")
                         .arg(list, QString::fromLatin1(names[i].name));
    return list;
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
        //: An error line of the command line, after "tintora: "; %1 is an option's name.
        result.error =
            QCoreApplication::translate("CommandLine",
                                        "Qt's option -%1 takes its value as the next argument, not "
                                        "after '='.")
                .arg(*name)
                .toStdString();
        return result;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        result.action = CommandLineAction::Reject;
        //: An error line of the command line, after "tintora: "; %1 is what was given.
        result.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(stray.first())
                           .toStdString();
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

    const auto reject = [&result](const QString& error) {
        result.action = CommandLineAction::Reject;
        result.error = error.toStdString();
        return result;
    };
    //: An error line of the command line, after "tintora: ": %1 is an option that
    //: works only with the option %2 ("--copy needs --pick.").
    const auto needsPick = [&reject](const char* option) {
        return reject(QCoreApplication::translate("CommandLine", "%1 needs %2.")
                          .arg(QLatin1String(option), QLatin1String("--pick")));
    };
    if (parser.isSet(format)) {
        const std::string name = parser.value(format).toStdString();
        const auto known = colourFormatNamed(name);
        if (!known)
            //: An error line of the command line, after "tintora: "; %1 is what was
            //: given, %2 the list of the format names.
            return reject(QCoreApplication::translate("CommandLine",
                                                      "Unknown format '%1'; the formats are %2.")
                              .arg(QString::fromStdString(name), formatNameList()));
        options.format = *known;
    }
    if (!options.pick && parser.isSet(format))
        return needsPick("--format");
    if (!options.pick && options.copy)
        return needsPick("--copy");
    if (!options.pick && options.notify)
        return needsPick("--notify");
    if (options.pick && options.messenger)
        //: An error line of the command line, after "tintora: "; %1 and %2 are options.
        return reject(
            QCoreApplication::translate("CommandLine", "%1 and %2 cannot be used together.")
                .arg(QLatin1String("--pick"), QLatin1String("--messenger")));
    return result;
}

std::string usageText() {
    //: The first word of --help, before the command's forms: at most 12 characters.
    const QString usage = QCoreApplication::translate("CommandLine", "Usage:");
    const QString under(terminalColumns(usage), QLatin1Char(' '));
    std::string text = QStringLiteral("%1 tintora [--messenger] [Qt options]\n"
                                      "%2 tintora --pick [--format FORMAT] [--copy] [--notify] "
                                      "[Qt options]\n"
                                      "%2 tintora --help | --version\n")
                           .arg(usage, under)
                           .toStdString();
    //: The help's first line under the usage: what the program is for.
    text += QCoreApplication::translate("CommandLine", "Compose, pick and convert colours.")
                .toStdString() +
            "\n\n";
    //: The heading over the options in --help.
    text += QCoreApplication::translate("CommandLine", "Options:").toStdString() + '\n';
    // Each option's help is a translator's own lines (at most 60 characters
    // each), under the column that the options leave.
    //: The help of --messenger: lines of at most 60 characters.
    text += optionHelp("--messenger",
                       QCoreApplication::translate(
                           "CommandLine", "Open the messenger colours window (Chromaset) alone."));
    //: The help of --pick: lines of at most 60 characters, broken where you like.
    text += optionHelp("--pick", QCoreApplication::translate(
                                     "CommandLine",
                                     "Pick one colour from the screen and print it, without the\n"
                                     "main window: click a pixel (or press Return) to pick it,\n"
                                     "the arrows move the pointer, the wheel or + and - zoom\n"
                                     "the loupe, Esc cancels."));
    text += formatHelp();
    //: The help of --copy: lines of at most 60 characters. Keep "--pick" as it is.
    text += optionHelp("--copy", QCoreApplication::translate(
                                     "CommandLine",
                                     "With --pick, also put the colour on the clipboard, where\n"
                                     "it stays after tintora has ended."));
    //: The help of --notify: lines of at most 60 characters. Keep "--pick" as it is.
    text += optionHelp(
        "--notify",
        QCoreApplication::translate("CommandLine",
                                    "With --pick, also show a desktop notification of the colour\n"
                                    "(where the desktop has a notification service)."));
    //: The help of --help: at most 60 characters.
    text += optionHelp("-h, --help",
                       QCoreApplication::translate("CommandLine", "Print this help and exit."));
    //: The help of --version: at most 60 characters.
    text += optionHelp("-v, --version",
                       QCoreApplication::translate("CommandLine", "Print the version and exit."));
    //: The end of --help: lines of at most 79 characters. Keep "--pick" as it is.
    text += '\n' +
            QCoreApplication::translate(
                "CommandLine",
                "Exit status of --pick: 0 a colour was printed, 1 cancelled, 2 a wrong command\n"
                "line, 3 nothing could be picked (the reason is on standard error).")
                .toStdString() +
            "\n\n";
    //: The end of --help: lines of at most 79 characters. Keep the option names,
    //: "tintora(1)", "$WINEPREFIX" and "~/.wine" as they are.
    text += QCoreApplication::translate(
                "CommandLine",
                "Qt's standard options, such as -platform, -display and -style, are passed on\n"
                "to Qt (tintora(1) lists them). The messenger settings are read from\n"
                "$WINEPREFIX (default ~/.wine).")
                .toStdString() +
            "\n\n";
    //: The last line of --help: at most 79 characters. Keep "README.md" as it is.
    text += QCoreApplication::translate(
                "CommandLine", "README.md in Tintora's source tells what this help leaves out.")
                .toStdString() +
            '\n';
    return text;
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
        //: Ends every error line of the command line; %1 is the command to run.
        err << "tintora: " << commandLine.error << ' '
            << QCoreApplication::translate("CommandLine", "Try '%1'.")
                   .arg(QLatin1String("tintora --help"))
                   .toStdString()
            << '\n'
            << std::flush;
        return kExitUsage;
    }
    return std::nullopt;
}

} // namespace tintora::app
