#pragma once

#include <string_view>

#include <QFont>

namespace tintora::platform {

// The font that shows a font name: the family itself where it is installed,
// else the nearest installed family of the given kind that the font
// configuration offers for it. Size, bold and italic as given.
QFont installedFont(std::string_view name, double pointSize, bool bold, bool italic,
                    QFont::StyleHint kind);

// An upright or sloped, regular or bold style name that the family has, so
// that a dialog opened on it keeps the style (Qt falls back to the family's
// first listed style, often an oblique one, when the font names none).
QString matchingStyleName(const QString& family, bool bold, bool italic);

} // namespace tintora::platform
