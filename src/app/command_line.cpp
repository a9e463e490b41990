#include "app/command_line.h"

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
