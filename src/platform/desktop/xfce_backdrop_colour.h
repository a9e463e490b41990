#pragma once

#include "platform/api/desktop_colour.h"

#include <functional>
#include <string>

#include <QString>
#include <QStringList>

namespace tintora::platform {

// Sets XFCE's backdrop colour through its settings daemon, with the
// xfconf-query program: on every workspace of every monitor the desktop has
// settings for, the first colour (rgba1) drawn as a solid colour. The image
// settings stay as they are.
//
// A profile without backdrop settings gets them for the first workspace of
// each monitor, which the desktop shows on every workspace until the user
// chooses otherwise, with no image: the desktop would otherwise draw its
// default picture over the colour.
class XfceBackdropColour : public DesktopColour {
public:
    // The names of the monitors, as the desktop names their settings
    // (monitorHDMI-1 for HDMI-1); by default those of the toolkit's screens.
    using MonitorNames = std::function<QStringList()>;

    explicit XfceBackdropColour(QString program = QStringLiteral("xfconf-query"),
                                MonitorNames monitorNames = screenNames);

    void setBackgroundColour(std::int32_t longColour) override;
    // Writes a "#rrggbb" colour; false when the text is no such colour, there
    // is no workspace to write to, or a write failed.
    bool setColourCode(const std::string& colourCode);

    static QStringList screenNames();

private:
    bool run(const QStringList& arguments, QString* output = nullptr) const;
    // Sets one property, creating it with TYPE when it is not among EXISTING.
    bool setProperty(const QString& property, const QString& type, const QStringList& values,
                     const QStringList& existing) const;

    QString program_;
    MonitorNames monitorNames_;
};

} // namespace tintora::platform
