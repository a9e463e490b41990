#include "platform/widgets/caption_frame.h"

#include <QStylePainter>

namespace tintora::platform {

namespace {
constexpr int kCaptionIndent = 6; // from the frame's left edge to the caption's gap
constexpr int kCaptionGap = 2;    // clear space either side of the caption
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
} // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

int CaptionFrame::lineY() const {
    return fontMetrics().height() / 2;
}

QRect CaptionFrame::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    const QRect text = metrics.boundingRect(QRect(), kCaptionFlags, title());
    return QRect(kCaptionIndent, 0, text.width() + 2 * kCaptionGap, metrics.height());
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    // An etched line: the theme's dark shade, and its light shade one pixel
    // below and to the right. The style's own group box frame would start
    // below the caption.
    QStylePainter painter(this);
    const QRect line = rect().adjusted(0, lineY(), -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(line);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));

    if (title().isEmpty())
        return;
    const QRect caption = captionRect();
    // The caption's background is the window's, breaking the line behind it.
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.drawItemText(caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0), kCaptionFlags,
                         palette(), isEnabled(), title(), foregroundRole());
}

} // namespace tintora::platform
