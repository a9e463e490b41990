#pragma once

#include "platform/api/desktop_colour.h"

#include <string>

#include <QString>
#include <QStringList>

namespace tintora::platform {

// Sets XFCE's backdrop colour through its settings daemon, with the
// xfconf-query program: on every workspace of every monitor the desktop has
// settings for, the first colour (rgba1) drawn as a solid colour. The image
// settings stay as they are.
class XfceBackdropColour : public DesktopColour {
public:
    explicit XfceBackdropColour(QString program = QStringLiteral("xfconf-query"));

    void setBackgroundColour(std::int32_t longColour) override;
    // Writes a "#rrggbb" colour; false when the text is no such colour, the
    // desktop has no backdrop settings yet, or a write failed.
    bool setColourCode(const std::string& colourCode);

private:
    bool run(const QStringList& arguments, QString* output = nullptr) const;

    QString program_;
};

} // namespace tintora::platform
