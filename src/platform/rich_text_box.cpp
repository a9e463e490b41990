#include "rich_text_box.h"

#include "long_colour.h"

#include <algorithm>

#include <QTextCursor>
#include <QTextDocument>

namespace tintora::platform {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::onQtTextChanged);
}

std::string RichTextBox::text() const {
    return toPlainText().toStdString();
}

void RichTextBox::setText(std::string_view text) {
    const QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Rewriting the same text would reset the caret and the colours for nothing.
    if (plain == toPlainText())
        return;
    setPlainText(plain);
}

void RichTextBox::onQtTextChanged() {
    QString plain = toPlainText();
    if (plain == lastPlainText_)
        return; // a format change, or the same text again
    lastPlainText_ = std::move(plain);
    notifyChange();
}

int RichTextBox::endPosition() const {
    // The document ends with one paragraph separator that is no character of the text.
    return std::max(0, document()->characterCount() - 1);
}

int RichTextBox::selStart() const {
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, endPosition()));
    setTextCursor(cursor);
}

int RichTextBox::selLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(0, length), start, endPosition()),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

std::string RichTextBox::selText() const {
    // Paragraph breaks inside a selection come back as U+2029; show them as line breaks.
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return selected.toStdString();
}

void RichTextBox::setSelColour(std::int32_t longColour) {
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    QTextCharFormat format;
    format.setForeground(qColorFromLong(longColour));
    cursor.mergeCharFormat(format);
}

} // namespace tintora::platform
