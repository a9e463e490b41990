/*
 * Lets the user pick a colour in Qt's dialog, over a parent window that is borrowed, not owned;
 * cancelling gives nothing.
 */
#pragma once

#include "platform/api/colour_dialog.h"

class QWidget;

namespace tintora::platform {

class QtColourDialog : public ColourDialog {
public:
    explicit QtColourDialog(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::int32_t> choose(std::int32_t initialLong) override;

private:
    QWidget* parent_;
};

} // namespace tintora::platform
