#pragma once

#include "platform/api/text_control.h"

#include <QLineEdit>

namespace tintora::platform {

// A single-line text box. Its maximum length binds what the user types or
// pastes, never what the program writes: a longer text written by code is kept
// whole, and the user can then only shorten it.
class TextBox : public QLineEdit, public TextControl {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::string text() const override;
    void setText(std::string_view text) override;

    // 0 means no limit.
    void setUserMaxLength(int length);
    int userMaxLength() const { return userMaxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitQtLimitTo(int textLength);
    void onQtTextChanged();

    int userMaxLength_ = 0;
};

} // namespace tintora::platform
