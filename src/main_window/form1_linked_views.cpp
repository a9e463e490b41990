// The component boxes and the long value views that follow the colour.
#include "main_window/component_entry_p.h"

#include "colour/long_value.h"
#include "colour/number_text.h"
#include "main_window/form1.h"

#include <exception>

namespace tintora {

namespace {
// Runs one step of a handling whose steps stand alone: a step that fails is
// skipped and the next one runs.
template <typename Step> void standAlone(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

struct NoNumber : std::exception {};
} // namespace

void form1::paintSwatchFromComponents() {
    ui_.Picture1.setBackColour(ComposeLong(state_.CurRed, state_.CurGreen, state_.CurBlue));
}

void form1::UpdateLong() {
    tintora::UpdateLong(state_, ui_.Lbl_long);
}

void form1::txtRed_Change() {
    redOrBlueBox_Change(ui_.txtRed, state_.CurRed);
}
void form1::txtBlue_Change() {
    redOrBlueBox_Change(ui_.txtBlue, state_.CurBlue);
}

// A text that is no number changes nothing and stays as typed.
void form1::redOrBlueBox_Change(platform::TextBox& box, std::int16_t& component) {
    const auto value = ComponentFromText(box.text());
    if (!value)
        return;
    component = *value;
    paintSwatchFromComponents();
    UpdateLong();
    Command1_Click();
}

// The green box has no number test: a text that does not convert keeps the
// component, and the rest of the handling shows the unchanged colour.
void form1::txtGreen_Change() {
    standAlone([&] {
        const auto value = TextToInteger(ui_.txtGreen.text());
        if (!value)
            throw NoNumber();
        state_.CurGreen = *value;
    });
    standAlone([&] { state_.CurGreen = LimitedComponent(state_.CurGreen); });
    standAlone([&] { paintSwatchFromComponents(); });
    standAlone([&] {
        UpdateLong();
        Command1_Click();
    });
}

void form1::Lbl_long_Change() {
    ui_.txtLongDec.setText(ui_.Lbl_long.text());
}

// A text that gives no 32-bit number (while it is being edited, letters, out
// of range) leaves the hexadecimal box empty rather than showing a stale value.
void form1::txtLongDec_Change() {
    const auto value = TextToLong(ui_.txtLongDec.text());
    ui_.txtLongHex.setText(value ? HexText(*value) : std::string());
}

} // namespace tintora
