#pragma once

#include "platform/api/rich_text_control.h"

#include <functional>

#include <QTextCursor>
#include <QTextEdit>

namespace tintora::platform {

// A rich text box holding plain characters in colours. Qt's textChanged also
// fires for format changes and for writes of the same text; this box raises
// its change notification only when the plain text really differs.
class RichTextBox : public QTextEdit, public RichTextControl {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    std::string text() const override;
    void setText(std::string_view text) override;

    int selStart() const override;
    void setSelStart(int start) override;
    int selLength() const override;
    void setSelLength(int length) override;
    std::string selText() const override;
    void setSelColour(std::int32_t longColour) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void onQtTextChanged();
    void onQtCursorMoved();
    int endPosition() const;
    void setSelection(const QTextCursor& cursor);
    void showSelection() const;
    void moveSelection(const std::function<void(QTextCursor&)>& move);
    void closeColourEdit();
    void replaceText(const QString& plain);

    QString lastPlainText_;
    QTextCursor selection_;
    mutable bool selectionPending_ = false;
    QTextCursor colourEdit_; // holds the open edit while colours are merged
};

} // namespace tintora::platform
