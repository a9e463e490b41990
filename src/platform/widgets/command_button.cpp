/*
 * Paints a push button in layers: the style draws the bevel, then the wrapped caption and the
 * focus mark go on top. Painting and captionLineCount() use the same area and wrapping flags, so
 * the count follows what is drawn.
 */
#include "platform/widgets/command_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tintora::platform {

namespace {
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kCaptionMargin = 3;
} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect CommandButton::captionArea() const {
    return rect().adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
}

int CommandButton::captionLineCount() const {
    // With the mnemonic flag the "&" is not measured as a character.
    const QRect needed =
        fontMetrics().boundingRect(captionArea(), kCaptionFlags | Qt::TextShowMnemonic, text());
    const int lineHeight = fontMetrics().height();
    // Rounds to the nearest whole line: at a line height of 16, a needed height of 35 gives (35 +
    // 8) / 16 = 2.
    return lineHeight > 0 ? (needed.height() + lineHeight / 2) / lineHeight : 1;
}

void CommandButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The bevel gets no text, as the caption is drawn separately below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = captionArea();
    // A pressed button moves its caption by the style's shift, and the focus mark moves along
    // because it is derived from the same area.
    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    // Both flags take the "&" out of the drawn caption; they differ only in the underline.
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this);
    painter.drawItemText(area,
                         kCaptionFlags | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic),
                         palette(), isEnabled(), caption, QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = area.adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace tintora::platform
