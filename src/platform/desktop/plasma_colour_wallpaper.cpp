/*
 * Changes Plasma's plain desktop colour by sending plasmashell a script over D-Bus.
 * setBackgroundColour turns the long value into text and drops the result of setColourCode, which
 * checks the text, builds the script and waits for the reply.
 */
#include "platform/desktop/plasma_colour_wallpaper.h"

#include "platform/desktop/colour_code.h"

#include <utility>

#include <QDBusMessage>

namespace tintora::platform {
namespace {

// The call blocks, so the calling thread may stand still this long.
constexpr int kTimeoutMs = 5000;

} // namespace

PlasmaColourWallpaper::PlasmaColourWallpaper(QDBusConnection bus) : bus_(std::move(bus)) {}

void PlasmaColourWallpaper::setBackgroundColour(std::int32_t longColour) {
    setColourCode(colourCodeOf(longColour));
}

QString PlasmaColourWallpaper::scriptFor(const std::string& colourCode) {
    return QStringLiteral(
               "var all = desktops();\n"
               "for (var i = 0; i < all.length; i++) {\n"
               "    var d = all[i];\n"
               "    if (d.wallpaperPlugin == 'org.kde.color') {\n"
               "        d.currentConfigGroup = ['Wallpaper', 'org.kde.color', 'General'];\n"
               "        d.writeConfig('Color', '%1');\n"
               "    }\n"
               "}\n")
        .arg(QString::fromStdString(colourCode));
}

bool PlasmaColourWallpaper::setColourCode(const std::string& colourCode) {
    // The check must precede scriptFor, which puts the text unescaped between quotes in
    // JavaScript.
    if (!isColourCode(colourCode) || !bus_.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << scriptFor(colourCode);
    // Without autostart, asking does not launch a plasmashell that is not running.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kTimeoutMs);
    // An error or a timeout gives false. True means the call was answered, even if no desktop used
    // the colour plugin and nothing changed.
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace tintora::platform
