#pragma once

#include "platform/api/desktop_colour.h"

#include <string>

#include <QDBusConnection>

namespace tintora::platform {

// KDE Plasma keeps a plain desktop colour as a wallpaper of its own (the
// colour plugin), so the colour and the picture are one setting there. This
// changes the colour only on desktops that already show a plain colour, and
// leaves a picture wallpaper alone. It asks plasmashell over D-Bus to run a
// desktop script.
class PlasmaColourWallpaper : public DesktopColour {
public:
    explicit PlasmaColourWallpaper(QDBusConnection bus = QDBusConnection::sessionBus());

    void setBackgroundColour(std::int32_t longColour) override;
    // Sends a "#rrggbb" colour; false when the text is no such colour or
    // plasmashell did not run the script.
    bool setColourCode(const std::string& colourCode);

    // The script for a colour already checked with isColourCode: it is
    // JavaScript, so nothing else may go into it.
    static QString scriptFor(const std::string& colourCode);

private:
    QDBusConnection bus_;
};

} // namespace tintora::platform
