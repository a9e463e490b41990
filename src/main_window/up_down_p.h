#pragma once

#include "platform/api/text_control.h"

#include <QToolButton>
#include <QWidget>

namespace tintora {

// An arrow pair bound to a text box. A click on an arrow steps from the number
// the box holds (or, when it holds none, from the pair's own last position),
// stays within 0..255 without wrapping, and writes the new number into the box,
// whose change handling then runs as if it had been typed. With the keyboard
// focus the pair shows in the theme's selection colours.
class UpDown : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 255;

    UpDown(platform::TextControl& buddy, int increment, QWidget* parent);

    // +1 for the upper arrow, -1 for the lower one.
    void stepBy(int direction);
    int position() const { return position_; }
    int increment() const { return increment_; }

    // The pair's name for assistive technology; its arrows are named after it.
    void setPairName(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFocusMark(bool focused);

    platform::TextControl& buddy_;
    int increment_;
    int position_ = 0;
    QToolButton up_;
    QToolButton down_;
};

} // namespace tintora
