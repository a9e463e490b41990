#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tintora::platform {

// The contrast of two colours by their relative luminance: 1 for the same
// colour, 21 for black against white.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on the background.
QColor readableOn(const QColor& background);

// Gives a control a text colour and the background behind it in every state
// (active, inactive, disabled), so that the user's theme changes neither.
void pinColours(QWidget& control, QPalette::ColorRole textRole, const QColor& text,
                QPalette::ColorRole backgroundRole, const QColor& background);

// Where the theme's selected text reads poorly on its selection colour, the
// window's selected text takes black or white instead, whichever reads better.
void keepSelectionReadable(QWidget& window);

} // namespace tintora::platform
