#pragma once

#include <QFont>

namespace tintora {

// The window's fonts: the named family where it is installed, else the
// closest installed one of the same kind, at the same size.
QFont sansSerif(qreal points); // "MS Sans Serif"
QFont serif(qreal points);     // "Times New Roman"

} // namespace tintora
