/*
 * Asks for a line of text in a Qt dialog over a borrowed parent; cancelling gives an empty string.
 */
#pragma once

#include "platform/api/input_box.h"

class QWidget;

namespace tintora::platform {

class QtInputBox : public InputBox {
public:
    explicit QtInputBox(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::string ask(const InputRequest& request) override;

private:
    QWidget* parent_;
};

} // namespace tintora::platform
