#pragma once

#include "platform/api/text_control.h"

#include <QLabel>

namespace tintora::platform {

// A label whose caption raises the change notification when it changes. A
// label keeps the mouse to itself: a button released over it reaches no
// window behind it.
class Label : public QLabel, public TextControl {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    std::string text() const override;
    void setText(std::string_view text) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace tintora::platform
