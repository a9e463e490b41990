#include "platform/widgets/rich_text_box.h"

#include "platform/api/long_colour_rgb.h"
#include "platform/widgets/alt_letter.h"
#include "platform/widgets/focus_frame.h"

#include <algorithm>

#include <QColor>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace tintora::platform {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    repaintOnFocusChange(*this);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::onQtTextChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::onQtCursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::onQtCursorMoved);
    selection_ = textCursor();
}

// The user's caret and selection (or Qt's, after a rewrite) become the box's.
void RichTextBox::onQtCursorMoved() {
    if (!selectionPending_)
        selection_ = textCursor();
}

void RichTextBox::setSelection(const QTextCursor& cursor) {
    selection_ = cursor;
    selectionPending_ = true;
    // Qt may paint the box later without an event reaching it first.
    viewport()->update();
}

// Qt works out the caret's x on every cursor move, which lays the text out;
// inside an edit of the document it leaves that until it is needed.
void RichTextBox::moveSelection(const std::function<void(QTextCursor&)>& move) {
    QTextCursor cursor = selection_;
    if (colourEdit_.isNull()) {
        QTextCursor edit(document());
        edit.beginEditBlock();
        move(cursor);
        edit.endEditBlock();
    } else {
        move(cursor);
    }
    setSelection(cursor);
}

void RichTextBox::closeColourEdit() {
    if (colourEdit_.isNull())
        return;
    QTextCursor edit = colourEdit_;
    colourEdit_ = QTextCursor();
    edit.endEditBlock();
}

void RichTextBox::showSelection() const {
    const_cast<RichTextBox*>(this)->closeColourEdit();
    if (!selectionPending_)
        return;
    // Cleared first: Qt sends the box events while it moves its cursor.
    selectionPending_ = false;
    auto* self = const_cast<RichTextBox*>(this);
    self->QTextEdit::setTextCursor(selection_);
}

bool RichTextBox::event(QEvent* event) {
    showSelection();
    return QTextEdit::event(event);
}

// The caret alone, blinking, would be the box's only focus mark.
void RichTextBox::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (hasFocus())
        drawFocusFrame(*viewport());
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    if (isAltLetter(*event)) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool RichTextBox::viewportEvent(QEvent* event) {
    showSelection();
    return QTextEdit::viewportEvent(event);
}

std::string RichTextBox::text() const {
    return toPlainText().toStdString();
}

void RichTextBox::setText(std::string_view text) {
    const QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Rewriting the same text would reset the caret and the colours for nothing.
    if (plain == toPlainText())
        return;
    closeColourEdit();
    selectionPending_ = false;
    {
        // The change is raised below, once the caret is at the start, so the
        // handling meets the box as setPlainText leaves it.
        const QSignalBlocker quiet(this);
        replaceText(plain);
    }
    selection_ = textCursor();
    onQtTextChanged();
}

// What setPlainText leaves, in one edit of the document: the new text in the
// default format, no undo history, the caret at the start. setPlainText
// rebuilds the document and formats the text a second time, which the code
// refresh would pay three times per pointer move.
void RichTextBox::replaceText(const QString& plain) {
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.insertText(plain, QTextCharFormat());
    doc->setUndoRedoEnabled(undo);
    QTextCursor caret = textCursor();
    caret.setPosition(0);
    QTextEdit::setTextCursor(caret);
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
    return selection_.selectionStart();
}

void RichTextBox::setSelStart(int start) {
    const int position = std::clamp(start, 0, endPosition());
    moveSelection([position](QTextCursor& cursor) { cursor.setPosition(position); });
}

int RichTextBox::selLength() const {
    return selection_.selectionEnd() - selection_.selectionStart();
}

void RichTextBox::setSelLength(int length) {
    const int start = selection_.selectionStart();
    const int end = std::clamp(start + std::max(0, length), start, endPosition());
    moveSelection([start, end](QTextCursor& cursor) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    });
}

std::string RichTextBox::selText() const {
    // Paragraph breaks inside a selection come back as U+2029; show them as line breaks.
    QString selected = selection_.selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return selected.toStdString();
}

void RichTextBox::setSelColour(std::int32_t longColour) {
    if (!selection_.hasSelection())
        return;
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(rgbOfLong(longColour)));
    // The box's cursor stays where it is; a copy does the edit, so Qt's
    // signals about it leave the pending selection alone.
    if (colourEdit_.isNull()) {
        colourEdit_ = QTextCursor(document());
        colourEdit_.beginEditBlock();
        // Closed at the latest when the events of this pass are done.
        QMetaObject::invokeMethod(this, &RichTextBox::closeColourEdit, Qt::QueuedConnection);
    }
    QTextCursor cursor = selection_;
    const bool pending = selectionPending_;
    selectionPending_ = true;
    cursor.mergeCharFormat(format);
    selectionPending_ = pending;
}

} // namespace tintora::platform
