/*
 * Builds the window's two fonts from ordered family lists: a missing face falls through to the
 * next name, and the style hint steers the choice when none is installed.
 */
#include "main_window/form_fonts_p.h"

#include <QStringList>

namespace tintora {

QFont sansSerif(qreal points) {
    QFont font;
    // The first installed family wins; Liberation Sans keeps Arial's metrics.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setStyleHint(QFont::SansSerif);
    // The qreal setter keeps fractions such as 8.25, which setPointSize() cannot take.
    font.setPointSizeF(points);
    return font;
}

QFont serif(qreal points) {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Tinos")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    return font;
}

} // namespace tintora
