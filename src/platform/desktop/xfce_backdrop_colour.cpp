/*
 * Turns one colour into a series of xfconf-query runs. The channel is listed once, before any
 * write, and that listing serves twice: it names the workspace folders to write to, and it tells
 * which properties exist and which must be created. Without a workspace in it, paths are built
 * from the monitor names instead. Each property then takes a run of its own, and the caller waits
 * while a run lasts.
 */
#include "platform/desktop/xfce_backdrop_colour.h"

#include "platform/desktop/colour_code.h"

#include <utility>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>

namespace tintora::platform {
namespace {

const QString kChannel = QStringLiteral("xfce4-desktop");
// Holds for one run, not for the whole change: three listed workspaces with two properties each
// make seven runs, counting the listing.
constexpr int kTimeoutMs = 5000;
constexpr int kSolidColour = 0;
constexpr int kNoImage = 0;

// The workspace folders of the backdrop's properties, as
// /backdrop/screen0/monitorHDMI-1/workspace0, in the order listed.
QStringList workspacesIn(const QString& propertyList) {
    // The slash after the captured group asks for a property below the folder:
    // /backdrop/screen0/monitorHDMI-1/workspace0/rgba1 gives
    // /backdrop/screen0/monitorHDMI-1/workspace0.
    static const QRegularExpression workspace(
        QStringLiteral("^(/backdrop/screen\\d+/monitor[^/]+/workspace\\d+)/"));
    QStringList found;
    // A folder turns up once for each property below it; the set drops the repeats, while the list
    // keeps the order.
    QSet<QString> seen;
    for (const QString& line : propertyList.split(QLatin1Char('\n'))) {
        const auto match = workspace.match(line.trimmed());
        if (match.hasMatch() && !seen.contains(match.captured(1))) {
            seen.insert(match.captured(1));
            found.append(match.captured(1));
        }
    }
    return found;
}

} // namespace

XfceBackdropColour::XfceBackdropColour(QString program, MonitorNames monitorNames)
    : program_(std::move(program)), monitorNames_(std::move(monitorNames)) {}

QStringList XfceBackdropColour::screenNames() {
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens())
        names.append(screen->name());
    return names;
}

void XfceBackdropColour::setBackgroundColour(std::int32_t longColour) {
    // The result is dropped, so a failure here goes unreported.
    setColourCode(colourCodeOf(longColour));
}

bool XfceBackdropColour::setColourCode(const std::string& colourCode) {
    if (!isColourCode(colourCode)) {
        return false;
    }
    QString listed;
    if (!run({QStringLiteral("-c"), kChannel, QStringLiteral("-l")}, &listed)) {
        return false;
    }
    const QStringList properties = listed.split(QLatin1Char('\n'));
    QStringList workspaces = workspacesIn(listed);
    // Taken before the monitors' paths are added, since the image style below depends on what the
    // listing held.
    const bool freshProfile = workspaces.isEmpty();
    if (freshProfile && monitorNames_) {
        for (const QString& monitor : monitorNames_()) {
            // Settings paths are separated by '/', so a name holding one
            // could name no monitor's settings.
            if (!monitor.isEmpty() && !monitor.contains(QLatin1Char('/')))
                workspaces.append(
                    QStringLiteral("/backdrop/screen0/monitor%1/workspace0").arg(monitor));
        }
    }
    const ColourFractions colour = fractionsOf(colourCode);
    // QString::number ignores the locale, so the decimal point stays a point.
    const QStringList channels = {QString::number(colour.red, 'f', 6),
                                  QString::number(colour.green, 'f', 6),
                                  QString::number(colour.blue, 'f', 6), QStringLiteral("1")};

    bool allWritten = !workspaces.isEmpty();
    for (const QString& workspace : workspaces) {
        bool written =
            setProperty(workspace + QStringLiteral("/rgba1"), QStringLiteral("double"), channels,
                        properties) &&
            setProperty(workspace + QStringLiteral("/color-style"), QStringLiteral("int"),
                        {QString::number(kSolidColour)}, properties);
        if (written && freshProfile)
            written = setProperty(workspace + QStringLiteral("/image-style"), QStringLiteral("int"),
                                  {QString::number(kNoImage)}, properties);
        // A failed workspace does not stop the loop: the others still get the colour, and the
        // result is false.
        allWritten = written && allWritten;
    }
    return allWritten;
}

bool XfceBackdropColour::setProperty(const QString& property, const QString& type,
                                     const QStringList& values, const QStringList& existing) const {
    const bool create = !existing.contains(property);
    QStringList arguments = {QStringLiteral("-c"), kChannel, QStringLiteral("-p"), property};
    // A new property needs its type before each value: a new rgba1 gets -n and four pairs of -t
    // double and -s, an existing one just the four -s.
    if (create)
        arguments << QStringLiteral("-n");
    for (const QString& value : values) {
        if (create)
            arguments << QStringLiteral("-t") << type;
        arguments << QStringLiteral("-s") << value;
    }
    return run(arguments);
}

bool XfceBackdropColour::run(const QStringList& arguments, QString* output) const {
    QProcess process;
    // A listing is read from standard output alone, so that error text cannot pass for property
    // names.
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::MergedChannels);
    process.start(program_, arguments);
    // Also false when the program could not be started.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output) {
        *output = QString::fromUtf8(process.readAllStandardOutput());
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace tintora::platform
