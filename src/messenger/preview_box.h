#pragma once

#include "messenger/preview_control_p.h"

#include <QPlainTextEdit>

namespace tintora {

// A text box of several lines that previews message colours and a font. It
// keeps the colours and the font name as they were set: a colour outside
// 0..16777215 shows its low three bytes, and a font that is not installed
// shows as the nearest installed one, while the name held for saving stays.
class PreviewBox : public QPlainTextEdit, public PreviewControl {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);

    std::int32_t backColour() const override { return backColour_; }
    void setBackColour(std::int32_t colour) override;
    std::int32_t foreColour() const override { return foreColour_; }
    void setForeColour(std::int32_t colour) override;

    std::string fontName() const override { return fontName_; }
    void setFontName(std::string_view name) override;
    double fontSize() const override { return fontSize_; }
    void setFontSize(double points) override;
    bool fontBold() const override { return bold_; }
    void setFontBold(bool bold) override;
    bool fontItalic() const override { return italic_; }
    void setFontItalic(bool italic) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showColours();
    void showFont();

    std::int32_t backColour_;
    std::int32_t foreColour_;
    std::string fontName_;
    double fontSize_;
    bool bold_ = false;
    bool italic_ = false;
};

} // namespace tintora
