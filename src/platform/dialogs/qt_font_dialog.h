#pragma once

#include "platform/api/font_dialog.h"

class QWidget;

namespace tintora::platform {

// Qt's font dialog, offering name, size, bold and italic only.
class QtFontDialog : public FontDialog {
public:
    explicit QtFontDialog(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<FontChoice> choose(const FontChoice& initial) override;

private:
    QWidget* parent_;
};

} // namespace tintora::platform
