/*
 * Shows text in the chosen colours and font while keeping the chosen values themselves. Each
 * setter stores its value in a field, then rebuilds both colours or the whole font from the
 * fields, so the setters may be called in any order. The getters return the fields and not what Qt
 * displays, so a substituted font does not change the name that is handed back.
 */
#include "messenger/preview_box.h"

#include "colour/long_colour.h"
#include "messenger/user_settings.h"
#include "platform/dialogs/installed_font.h"
#include "platform/widgets/alt_letter.h"
#include "platform/widgets/focus_frame.h"

namespace tintora {

PreviewBox::PreviewBox(QWidget* parent)
    : QPlainTextEdit(parent), backColour_(kDefaultWindowColour), foreColour_(kDefaultFontColour),
      fontName_(kDefaultFontName), fontSize_(kDefaultFontSize) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves to the next control instead of typing a tab into the text.
    setTabChangesFocus(true);
    platform::repaintOnFocusChange(*this);
    showColours();
    showFont();
}

void PreviewBox::keyPressEvent(QKeyEvent* event) {
    // An ignored key event goes on to the parent widget, and returning here keeps the letter out
    // of the text.
    if (platform::isAltLetter(*event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PreviewBox::paintEvent(QPaintEvent* event) {
    // The text is painted first, or it would cover the frame.
    QPlainTextEdit::paintEvent(event);
    if (hasFocus())
        platform::drawFocusFrame(*viewport());
}

void PreviewBox::setBackColour(std::int32_t colour) {
    backColour_ = colour;
    showColours();
}

void PreviewBox::setForeColour(std::int32_t colour) {
    foreColour_ = colour;
    showColours();
}

void PreviewBox::setFontName(std::string_view name) {
    fontName_ = name;
    showFont();
}

void PreviewBox::setFontSize(double points) {
    fontSize_ = points;
    showFont();
}

void PreviewBox::setFontBold(bool bold) {
    bold_ = bold;
    showFont();
}

void PreviewBox::setFontItalic(bool italic) {
    italic_ = italic;
    showFont();
}

void PreviewBox::showColours() {
    QPalette colours = palette();
    const QColor back = qColorFromLong(backColour_);
    const QColor fore = qColorFromLong(foreColour_);
    // All three groups get the colours, so the preview looks the same when its window is inactive
    // or the box is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, back);
        colours.setColor(group, QPalette::Text, fore);
    }
    setPalette(colours);
}

void PreviewBox::showFont() {
    // Messages default to a serif face, so a missing family falls back to a serif.
    setFont(platform::installedFont(fontName_, fontSize_, bold_, italic_, QFont::Serif));
}

} // namespace tintora
