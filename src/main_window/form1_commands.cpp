// The commands that move the colour between the colour state and the colour
// dialog, the clipboard, the sample text and the desktop.
#include "colour/long_colour.h"
#include "colour/long_value.h"
#include "colour/number_text.h"
#include "colour/shown_colour.h"
#include "colour/utf8.h"
#include "main_window/form1.h"

#include <exception>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace tintora {

namespace {

constexpr std::size_t kPastedLongLength = 20;
//: The prompt of the input box that shows a pasted text for checking before it
//: is used; the box grows to fit.
constexpr const char* kPastePrompt = QT_TRANSLATE_NOOP(
    "Form1", "Please check that I picked the correct text off the clipboard. If I didn't you "
             "may change it now.");

std::string firstCharacters(const std::string& text, std::size_t count) {
    const auto characters = utf8::characters(text);
    if (characters.size() <= count)
        return text;
    const std::string_view last = characters[count - 1];
    return text.substr(0, static_cast<std::size_t>(last.data() + last.size() - text.data()));
}

void setLabelColour(QWidget& label, QPalette::ColorRole role, std::int32_t longColour) {
    QPalette palette = label.palette();
    palette.setColor(role, qColorFromLong(longColour));
    label.setPalette(palette);
    if (role == QPalette::Window)
        label.setAutoFillBackground(true);
}

} // namespace

// The long value that Lbl_long shows. From the load on it always holds a
// number; should it not, the colour of the components stands in.
std::int32_t form1::longValueShown() const {
    return TextToLong(ui_.Lbl_long.text())
        .value_or(ComposeLong(state_.CurRed, state_.CurGreen, state_.CurBlue));
}

// CurLong goes to the swatch and, as a number, to the label; then it is split
// into the components.
void form1::showLongValue() {
    ui_.Picture1.setBackColour(ShownColour(state_.CurLong));
    ui_.Picture1.refresh();
    ui_.Lbl_long.setText(DecimalText(state_.CurLong));
    SplitLong(state_, componentViews());
}

void form1::cmdCommonPopup_Click() {
    // A cancel gives back the value the label held, so nothing changes.
    const std::int32_t given = longValueShown();
    state_.CurLong = services_.colourDialog.choose(ShownColour(given)).value_or(given);
    showLongValue();
}

void form1::cmdDesk_Click() {
    services_.desktop.setBackgroundColour(ShownColour(longValueShown()));
}

void form1::mnuMenuDeskColor_Click() {
    cmdDesk_Click();
}

void form1::CopyLongVal_Click() {
    // The plain 32-bit sum of the components as they stand. Unlike the composed
    // colour it does not cap them at 255: a pasted long value of 16777216 or
    // more can leave blue above 255.
    const std::int32_t value = LongSum(state_.CurRed, state_.CurGreen, state_.CurBlue);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(DecimalText(value)));
}

void form1::Command3_Click() {
    CopyLongVal_Click();
}

void form1::mnuPasteLong_Click() {
    const std::string offered =
        firstCharacters(QGuiApplication::clipboard()->text().toStdString(), kPastedLongLength);
    const std::string answer = services_.input.ask(
        {QCoreApplication::translate("Form1", kPastePrompt).toStdString(),
         //: Title of the input box that shows a pasted long value for checking.
         QCoreApplication::translate("Form1", "Paste Text (As Decimal Long Value)").toStdString(),
         offered});
    if (answer.empty()) {
        services_.beep.beep();
        return;
    }
    const auto value = TextToLong(answer);
    if (!value) {
        services_.beep.beep();
        return;
    }
    try {
        state_.CurLong = *value;
        showLongValue();
    } catch (const std::exception&) {
        services_.beep.beep(); // what was done before the failure stays done
    }
}

void form1::Command4_Click() {
    mnuPasteLong_Click();
}

void form1::Command5_Click() {
    setLabelColour(ui_.lblTestBox, QPalette::Window,
                   ComposeLong(state_.CurRed, state_.CurGreen, state_.CurBlue));
    ui_.txtBg.setText(ui_.RichTextBox1.text());
}

void form1::Command6_Click() {
    setLabelColour(ui_.lblTestBox, QPalette::WindowText,
                   ComposeLong(state_.CurRed, state_.CurGreen, state_.CurBlue));
    ui_.txtFg.setText(ui_.RichTextBox1.text());
}

} // namespace tintora
