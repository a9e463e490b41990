#pragma once

#include <string>
#include <vector>

#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace tintora::testing {

// A text as its control lays it out: the room the control gives it and the
// room the text takes there, in logical pixels.
struct PlacedText {
    std::string control; // the control's name
    QString text;
    QSize room;
    QSize needed;
    std::string coveredBy;  // a control lying over the text, if any
    QString missingGlyphs;  // characters that no installed font draws
    std::string unmeasured; // a control with a text this file cannot measure

    bool fits() const {
        return needed.width() <= room.width() && needed.height() <= room.height() &&
               coveredBy.empty() && missingGlyphs.isEmpty() && unmeasured.empty();
    }
};

// Every text of the controls `window` shows within its present size: the
// captions of buttons, labels and frames, and the text of a plain text box.
std::vector<PlacedText> textsShownIn(QWidget& window);

// A popup menu sizes itself; its room is the width of the screen it opens on.
PlacedText menuText(QMenu& menu);

// The characters of `text` for which neither `font` nor any fallback of it has
// a glyph.
QString missingGlyphs(const QFont& font, const QString& text);

// "cmdCopy \"&Copy HTML\" needs 80 x 13, has 75 x 25, under cmdPaste", for
// failure messages.
std::string describe(const PlacedText& text);

} // namespace tintora::testing
