/*
 * Paints the button in steps from one style option: the style's bevel, then the caption with word
 * wrap, then the focus frame.
 */
#include "command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tintora {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is kept aside before the option is emptied, so the only text drawn is the
    // wrapped one below.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // With the hint on, "&Copy HTML" shows its C underlined; otherwise the ampersand is dropped
    // and nothing is underlined.
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
    painter.drawItemText(contents, flags, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contents.adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace tintora
