/*
 * Shows a message in a Qt box over a borrowed parent and returns once the user has closed it.
 */
#pragma once

#include "platform/api/message_box.h"

class QWidget;

namespace tintora::platform {

class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const Message& message) override;

private:
    QWidget* parent_;
};

} // namespace tintora::platform
