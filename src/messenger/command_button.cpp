/*
 * Draws a push button whose caption can wrap over several lines: the style paints the button
 * without text, then the caption goes on top. Measuring and painting share one area and one set of
 * flags, so the line count follows the painted wrapping.
 */
#include "messenger/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tintora {

namespace {
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int kCaptionMargin = 3;
} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect CommandButton::captionArea() const {
    return rect().adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
}

int CommandButton::captionLineCount() const {
    const QRect needed = fontMetrics().boundingRect(captionArea(), kCaptionFlags, text());
    const int lineHeight = fontMetrics().height();
    // Adding half a line rounds to the nearest count: 39 pixels at 13 a line give (39 + 6) / 13 =
    // 3.
    return lineHeight > 0 ? (needed.height() + lineHeight / 2) / lineHeight : 1;
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = captionArea();
    if (isDown()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(area, kCaptionFlags, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

} // namespace tintora
