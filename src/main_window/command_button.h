#pragma once

#include <QPushButton>

namespace tintora {

// A push button whose caption wraps onto further lines when it does not fit
// on one, as "Copy Long Value" must in its small square button.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintora
