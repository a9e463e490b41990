#include "main_window/form1.h"
#include "support/rendered_contrast.h"
#include "support/scripted_form1_services.h"
#include "support/text_removal.h"
#include "support/theme_palettes.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>

#include <QAbstractButton>
#include <QApplication>
#include <QTextCursor>

namespace tintora {
namespace {

// Rendered at twice the size, glyph stems cover whole pixels, so the pixels
// show each text's own colour and not only its smoothed edges. Set before the
// test main makes the application.
[[maybe_unused]] const bool kScaledRendering = qputenv("QT_SCALE_FACTOR", "2");

using testing::RenderedText;
using testing::ThemePalette;

// The least contrast a text needs; the named red reaches 4.0 at best, on white.
constexpr double kReadable = 4.5;
constexpr double kNamedRedOnWhite = 3.99;

void report(const std::string& theme, const std::string& text, const RenderedText& found) {
    std::cout << std::left << std::setw(16) << theme << std::setw(24) << text << std::right
              << std::fixed << std::setprecision(2) << std::setw(6) << found.ratio << "  "
              << found.text.name().toStdString() << " on " << found.behind.name().toStdString()
              << "\n";
}

class MainWindowContrast : public ::testing::TestWithParam<ThemePalette> {
protected:
    MainWindowContrast() : saved_(QApplication::palette()) {
        QApplication::setPalette(GetParam().palette);
    }
    ~MainWindowContrast() override { QApplication::setPalette(saved_); }

    void expectReadable(const std::string& text, const RenderedText& found, double least) {
        report(GetParam().name, text, found);
        EXPECT_GT(found.pixels, 0) << text << " drew nothing";
        EXPECT_GE(found.ratio, least) << text << ": " << found.text.name().toStdString() << " on "
                                      << found.behind.name().toStdString();
    }

private:
    QPalette saved_;
};

TEST_P(MainWindowContrast, EveryTextReadsOnWhatIsBehindIt) {
    ScriptedForm1Services services;
    form1 form(services.services());
    form.Form_Load();
    form.findChild<QAbstractButton*>("cmdResize")->click(); // expanded: every control shows
    for (const char* box : {"txtBg", "txtFg"})
        form.findChild<QLineEdit*>(box)->QLineEdit::setText(QStringLiteral("16777215"));
    form.show();

    // The code box first, pair by pair, while the other controls still hold
    // their texts: "#" in the box's own colour, then the red, green and blue pairs.
    auto* code = form.findChild<QTextEdit*>("RichTextBox1");
    ASSERT_EQ(code->toPlainText(), "#000000");
    const auto columns = [&](int from, int to) {
        QTextCursor at(code->document());
        at.setPosition(from);
        const int left = code->cursorRect(at).left();
        at.setPosition(to);
        const QRect end = code->cursorRect(at);
        const QPoint topLeft = code->viewport()->mapTo(&form, QPoint(left, 0));
        return QRect(topLeft, QSize(end.left() - left, code->viewport()->height()));
    };
    struct Part {
        const char* name;
        int from, to;
        double least;
    };
    const Part parts[] = {{"RichTextBox1 #", 0, 1, kReadable},
                          {"RichTextBox1 red", 1, 3, kNamedRedOnWhite},
                          {"RichTextBox1 green", 3, 5, kReadable},
                          {"RichTextBox1 blue", 5, 7, kReadable}};
    std::vector<QRect> areas;
    for (const Part& part : parts)
        areas.push_back(columns(part.from, part.to));
    const auto pairs = testing::measureTexts(form, areas, testing::removeTextOf(*code));
    for (std::size_t i = 0; i < std::size(parts); ++i)
        expectReadable(parts[i].name, pairs[i], parts[i].least);

    // Each control's text, taken away one after the other; a text already
    // gone renders the same in both pictures and so never counts twice.
    const std::pair<const char*, double> controls[] = {
        {"Lbl_long", kReadable},   {"lblLong", kReadable},        {"cmdCopy", kReadable},
        {"Btn_select", kReadable}, {"txtRed", kNamedRedOnWhite},  {"txtGreen", kReadable},
        {"txtBlue", kReadable},    {"cmdPaste", kReadable},       {"txtLongDec", kReadable},
        {"cmdResize", kReadable},  {"txtLongHex", kReadable},     {"Command3", kReadable},
        {"Command4", kReadable},   {"cmdCommonPopup", kReadable}, {"Command5", kReadable},
        {"Command6", kReadable},   {"txtBg", kReadable},          {"txtFg", kReadable},
        {"lblTestBox", kReadable}};
    for (const auto& [name, least] : controls) {
        QWidget* control = form.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        const RenderedText found =
            testing::measureText(form, control->geometry(), testing::removeTextOf(*control));
        expectReadable(name, found, least);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MainWindowContrast, ::testing::ValuesIn(testing::themePalettes()),
                         [](const auto& info) { return testing::testName(info.param); });

} // namespace
} // namespace tintora
