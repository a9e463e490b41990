/*
 * Builds a font from a name, and picks a style name by scoring the styles the font database lists
 * for a family; neither keeps any state.
 */
#include "platform/dialogs/installed_font.h"

#include <cstdlib>
#include <limits>

#include <QFontDatabase>
#include <QStringList>

namespace tintora::platform {

QFont installedFont(std::string_view name, double pointSize, bool bold, bool italic,
                    QFont::StyleHint kind) {
    QFont font(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    font.setStyleHint(kind);
    // Qt refuses a size of zero or less, so the font then keeps its default size.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString matchingStyleName(const QString& family, bool bold, bool italic) {
    const int wantedWeight = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestScore = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        // QFontDatabase::italic() says false for an oblique style, the font's
        // style tells both apart from upright.
        const bool sloped = QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
        if (QFontDatabase::bold(family, style) != bold || sloped != italic)
            continue;
        // The nearest weight wins: for a regular font, Normal scores 0 and Light 100. Condensed
        // adds more than two weights can differ, so such a style wins just when nothing else fits.
        int score = std::abs(QFontDatabase::weight(family, style) - wantedWeight);
        if (style.contains(QLatin1String("Condensed"), Qt::CaseInsensitive))
            score += 1000;
        if (score < bestScore) {
            bestScore = score;
            best = style;
        }
    }
    return best;
}

} // namespace tintora::platform
