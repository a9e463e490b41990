// The HTML code box: the refresh that writes and colours the code, the
// read-back of what the box holds, and the code's way to and from the clipboard.
#include "main_window/component_entry_p.h"

#include "colour/hex_to_number.h"
#include "colour/long_colour.h"
#include "colour/long_value.h"
#include "colour/utf8.h"
#include "main_window/form1.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace tintora {

namespace {

constexpr std::size_t kCodeLength = 7;
constexpr std::int32_t kRedPairColour = 255;
constexpr std::int32_t kGreenPairColour = 32768;
constexpr std::int32_t kBluePairColour = 16711680;

//: The prompt of the input box that shows a pasted text for checking before it
//: is used; the box grows to fit.
constexpr const char* kPastePrompt = QT_TRANSLATE_NOOP(
    "Form1", "Please check that I picked the correct text off the clipboard. If I didn't you "
             "may change it now.");

// Two hexadecimal digits. A component outside 0..255 (a blue above 255 while a
// long value beyond 16777215 is split) is written as the limited value that the
// swatch and the long value show.
std::string codePair(std::int16_t component) {
    std::string pair = HexText(LimitedComponent(component));
    if (pair.size() == 1)
        pair.insert(pair.begin(), '0');
    return pair;
}

// The colour model's messages come in English; they are translated here, where
// they are shown.
class TranslatedMessages : public platform::MessageBox {
public:
    explicit TranslatedMessages(platform::MessageBox& shown) : shown_(shown) {}
    void show(const platform::Message& message) override {
        platform::Message translated = message;
        translated.text =
            QCoreApplication::translate(kHexMessagesContext, message.text.c_str()).toStdString();
        shown_.show(translated);
    }

private:
    platform::MessageBox& shown_;
};

std::string clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

} // namespace

// The HTML code refresh.
void form1::Command1_Click() {
    const std::string code =
        "#" + codePair(state_.CurRed) + codePair(state_.CurGreen) + codePair(state_.CurBlue);
    platform::RichTextBox& box = ui_.RichTextBox1;
    box.setText(code);
    // The "#" shows in the box's ordinary text colour. A code the user typed and
    // the refresh leaves as it is may have taken a pair's colour while typed.
    const std::int32_t ordinary = longFromQColor(box.palette().color(QPalette::Text));
    const std::pair<int, std::int32_t> pairs[] = {
        {0, ordinary}, {1, kRedPairColour}, {3, kGreenPairColour}, {5, kBluePairColour}};
    for (const auto& [start, colour] : pairs) {
        box.setSelStart(start);
        box.setSelLength(start == 0 ? 1 : 2);
        box.setSelColour(colour);
    }
    box.setSelStart(0);
    box.setSelLength(0);
}

// The read-back: the three digit pairs after the first character become the
// components, and the component boxes, the swatch follow.
void form1::Command2_Click() {
    platform::RichTextBox& box = ui_.RichTextBox1;
    std::string pairs[3];
    for (int i = 0; i < 3; ++i) {
        box.setSelStart(1 + 2 * i);
        box.setSelLength(2);
        pairs[i] = box.selText();
    }
    box.setSelLength(0);

    TranslatedMessages messages(services_.messages);
    const auto component = [this, &messages](std::string& pair) {
        return static_cast<std::int16_t>(HexToNumber(pair, messages, services_.textCase));
    };
    state_.CurRed = component(pairs[0]);
    state_.CurGreen = component(pairs[1]);
    state_.CurBlue = component(pairs[2]);

    ui_.txtRed.setText(DecimalText(state_.CurRed));
    ui_.txtGreen.setText(DecimalText(state_.CurGreen));
    ui_.txtBlue.setText(DecimalText(state_.CurBlue));
    paintSwatchFromComponents();
}

void form1::RichTextBox1_Change() {
    if (utf8::characters(ui_.RichTextBox1.text()).size() < kCodeLength)
        return;
    Command2_Click();
    UpdateLong();
}

void form1::MnuCopyCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(ui_.RichTextBox1.text()));
}

void form1::cmdCopy_Click() {
    MnuCopyCopy_Click();
}

// The clipboard's text, checked by the user, goes into the code box when it is
// a "#" and six characters; the read-back judges the digits.
void form1::cmdPaste_Click() {
    std::string answer = services_.input.ask(
        {QCoreApplication::translate("Form1", kPastePrompt).toStdString(),
         //: Title of the input box that shows a pasted HTML code for checking.
         QCoreApplication::translate("Form1", "Paste Text").toStdString(), clipboardText()});
    if (answer.empty() || answer.front() != '#')
        answer.insert(answer.begin(), '#');
    if (utf8::characters(answer).size() == kCodeLength)
        ui_.RichTextBox1.setText(answer);
}

void form1::mnuCopyPaste_Click() {
    cmdPaste_Click();
}

} // namespace tintora
