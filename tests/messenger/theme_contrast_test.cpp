/*
 * Renders the messenger window once for each palette from themePalettes() and checks that its
 * texts stand out from what is drawn behind them. The test class swaps in the application palette
 * before the window exists. The test body then selects a name, shows the form, measures list items
 * and controls, and hands each result to expectReadable, which prints the measurement before
 * judging it.
 */
#include "messenger_fixture.h"
#include "platform/widgets/command_button.h"
#include "support/rendered_contrast.h"
#include "support/text_removal.h"
#include "support/theme_palettes.h"

#include <iomanip>
#include <iostream>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

namespace tintora::testing {
namespace {

// Rendered at twice the size, glyph stems cover whole pixels, so the pixels
// show each text's own colour and not only its smoothed edges. Set before the
// test main makes the application.
[[maybe_unused]] const bool kScaledRendering = qputenv("QT_SCALE_FACTOR", "2");

// The lowest contrast ratio that passes; 4.5 itself is enough, as the check is greater-or-equal.
constexpr double kReadable = 4.5;

class MessengerContrast : public MessengerTest, public ::testing::WithParamInterface<ThemePalette> {
protected:
    // The window is only made in open(), so the palette is already in place when its widgets are
    // created.
    MessengerContrast() : saved_(QApplication::palette()) {
        QApplication::setPalette(GetParam().palette);
    }
    // Runs before the base class destroys the window, so the old palette is back while the widgets
    // still exist.
    ~MessengerContrast() override { QApplication::setPalette(saved_); }

    void expectReadable(const std::string& text, const RenderedText& found) {
        std::cout << std::left << std::setw(16) << GetParam().name << std::setw(24) << text
                  << std::right << std::fixed << std::setprecision(2) << std::setw(6) << found.ratio
                  << "  " << found.text.name().toStdString() << " on "
                  << found.behind.name().toStdString() << "\n";
        EXPECT_GT(found.pixels, 0) << text << " drew nothing";
        EXPECT_GE(found.ratio, kReadable) << text << ": " << found.text.name().toStdString()
                                          << " on " << found.behind.name().toStdString();
    }

private:
    QPalette saved_;
};

// The preview shows the colours the user chose and is left out.
TEST_P(MessengerContrast, EveryTextReadsOnWhatIsBehindIt) {
    for (const char* name : {"alice", "Bob Smith"})
        createKey(imKeyPath(name));
    FrmAim& form = open();
    select("alice");
    form.show();

    // The screen names first, one selected and one not.
    QListWidget& list = *form.List1;
    // visualItemRect answers in viewport coordinates, so the corner is mapped to the form. The
    // name must be in the list, because front() needs a match.
    const auto itemArea = [&](const char* name) {
        const QRect item = list.visualItemRect(list.findItems(name, Qt::MatchExactly).front());
        return QRect(list.viewport()->mapTo(&form, item.topLeft()), item.size());
    };
    const auto names =
        measureTexts(form, {itemArea("alice"), itemArea("Bob Smith")}, removeTextOf(list));
    expectReadable("List1 selected", names[0]);
    expectReadable("List1", names[1]);

    const std::pair<const char*, QWidget*> controls[] = {
        {"lblWho", form.lblWho},     {"Label1", form.Label1},   {"Label2", form.Label2},
        {"cmdSwap", form.cmdSwap},   {"cmdFg", form.cmdFg},     {"mdBg", form.mdBg},
        {"cmdUndo", form.cmdUndo},   {"cmdSave", form.cmdSave}, {"cmdFont", form.cmdFont},
        {"Command1", form.Command1}, {"Frame1", form.Frame1}};
    // geometry() is relative to the parent widget, so it serves as an area of the form only for
    // direct children of the form.
    for (const auto& [name, control] : controls)
        expectReadable(name, measureText(form, control->geometry(), removeTextOf(*control)));
}

INSTANTIATE_TEST_SUITE_P(Themes, MessengerContrast, ::testing::ValuesIn(themePalettes()),
                         [](const auto& info) { return testName(info.param); });

} // namespace
} // namespace tintora::testing
