#include "app/terminal_columns_p.h"

#include "app/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tintora::app {

namespace {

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

} // namespace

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

} // namespace tintora::app
