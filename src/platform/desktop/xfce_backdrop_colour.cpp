#include "platform/desktop/xfce_backdrop_colour.h"

#include "platform/desktop/colour_code.h"

#include <utility>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace tintora::platform {
namespace {

const QString kChannel = QStringLiteral("xfce4-desktop");
constexpr int kTimeoutMs = 5000;
constexpr int kSolidColour = 0;

// The workspace folders of the backdrop's properties, as
// /backdrop/screen0/monitorHDMI-1/workspace0, in the order listed.
QStringList workspacesIn(const QString& propertyList) {
    static const QRegularExpression workspace(
        QStringLiteral("^(/backdrop/screen\\d+/monitor[^/]+/workspace\\d+)/"));
    QStringList found;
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

XfceBackdropColour::XfceBackdropColour(QString program) : program_(std::move(program)) {}

void XfceBackdropColour::setBackgroundColour(std::int32_t longColour) {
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
    const QStringList workspaces = workspacesIn(listed);
    const ColourFractions colour = fractionsOf(colourCode);
    // QString::number ignores the locale, so the decimal point stays a point.
    const QStringList channels = {QString::number(colour.red, 'f', 6),
                                  QString::number(colour.green, 'f', 6),
                                  QString::number(colour.blue, 'f', 6), QStringLiteral("1")};

    bool allWritten = !workspaces.isEmpty();
    for (const QString& workspace : workspaces) {
        const QString style = workspace + QStringLiteral("/color-style");
        QStringList setStyle = {QStringLiteral("-c"), kChannel, QStringLiteral("-p"), style};
        if (!properties.contains(style)) {
            setStyle << QStringLiteral("-n") << QStringLiteral("-t") << QStringLiteral("int");
        }
        setStyle << QStringLiteral("-s") << QString::number(kSolidColour);

        const QString rgba = workspace + QStringLiteral("/rgba1");
        const bool exists = properties.contains(rgba);
        QStringList setColour = {QStringLiteral("-c"), kChannel, QStringLiteral("-p"), rgba};
        if (!exists) {
            setColour << QStringLiteral("-n");
        }
        for (const QString& value : channels) {
            if (!exists) {
                setColour << QStringLiteral("-t") << QStringLiteral("double");
            }
            setColour << QStringLiteral("-s") << value;
        }
        allWritten = run(setColour) && run(setStyle) && allWritten;
    }
    return allWritten;
}

bool XfceBackdropColour::run(const QStringList& arguments, QString* output) const {
    QProcess process;
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::MergedChannels);
    process.start(program_, arguments);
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
