#pragma once

#include <QPushButton>

namespace tintora::platform {

// A push button whose caption breaks between words onto further lines when it
// is wider than the button, centred, as desktop buttons lay out long captions
// ("Copy Long Value" in its small square button). An "&" marks the access key.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    // How many lines the caption takes at the button's present size.
    int captionLineCount() const;

    // Where the caption is laid out: the button less a small margin at either
    // side, its whole height.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintora::platform
