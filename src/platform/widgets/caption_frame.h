#pragma once

#include <QGroupBox>

namespace tintora::platform {

// A frame whose line runs through the middle of its caption, the caption
// breaking the top line near its left end. Qt's own group box draws the
// line below the caption, which would cut through controls placed for a line
// at the caption's middle.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionFrame(const QString& caption, QWidget* parent = nullptr);

    // Where the top line runs, from the frame's top edge.
    int lineY() const;

    // Where the caption is drawn, in the frame's coordinates; the line behind
    // it is broken there.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintora::platform
