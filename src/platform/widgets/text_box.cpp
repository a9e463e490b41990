#include "platform/widgets/text_box.h"

#include "platform/widgets/alt_letter.h"

#include <algorithm>

namespace tintora::platform {

namespace {
constexpr int kQtUnlimited = 32767; // QLineEdit's default maximum length
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::onQtTextChanged);
}

std::string TextBox::text() const {
    return QLineEdit::text().toStdString();
}

void TextBox::setText(std::string_view text) {
    const QString newText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The same text again would only move the caret to the end, under the
    // user's hands when a linked view writes back what was just typed.
    if (newText == QLineEdit::text())
        return;
    // Qt's limit cuts code writes too; lift it so that the write is kept whole.
    // It never drops below the current length here, so lifting it cuts nothing.
    if (userMaxLength_ > 0)
        setMaxLength(kQtUnlimited);
    QLineEdit::setText(newText);
    fitQtLimitTo(static_cast<int>(QLineEdit::text().size()));
}

void TextBox::setUserMaxLength(int length) {
    userMaxLength_ = std::max(0, length);
    fitQtLimitTo(static_cast<int>(QLineEdit::text().size()));
}

// Qt's limit stays at the user's limit, or at the text's own length while a
// longer text written by code is shown, so that typing can only shorten it.
// Qt rewrites the text on every setMaxLength, which puts the caret at the end,
// so the limit is set only when it really changes.
void TextBox::fitQtLimitTo(int textLength) {
    const int limit = userMaxLength_ == 0
                          ? kQtUnlimited
                          : std::min(kQtUnlimited, std::max(userMaxLength_, textLength));
    if (maxLength() != limit)
        setMaxLength(limit);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (isAltLetter(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::onQtTextChanged() {
    if (userMaxLength_ > 0 && maxLength() != kQtUnlimited)
        fitQtLimitTo(static_cast<int>(QLineEdit::text().size()));
    notifyChange();
}

} // namespace tintora::platform
