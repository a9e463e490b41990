#include "colour/split_long.h"

#include "colour/long_value.h"

#include <algorithm>

namespace tintora {

namespace {
std::int16_t notNegative(std::int32_t quotient) {
    return static_cast<std::int16_t>(std::max<std::int32_t>(0, quotient));
}
} // namespace

void SplitLong(Module1& state, const ComponentViews& views) {
    // C++ division truncates toward zero and the remainder keeps the sign of
    // the dividend, so every negative long value splits into 0, 0, 0.
    const std::int32_t value = state.CurLong;
    state.CurBlue = notNegative(value / 65536);
    const std::int32_t greenAndRed = value % 65536;
    state.CurGreen = notNegative(greenAndRed / 256);
    state.CurRed = notNegative(greenAndRed % 256);

    views.Picture1.setBackColour(ComposeLong(state.CurRed, state.CurGreen, state.CurBlue));
    views.txtRed.setText(DecimalText(state.CurRed));
    views.txtGreen.setText(DecimalText(state.CurGreen));
    views.txtBlue.setText(DecimalText(state.CurBlue));
}

void UpdateLong(const Module1& state, platform::TextControl& Lbl_long) {
    Lbl_long.setText(DecimalText(ComposeLong(state.CurRed, state.CurGreen, state.CurBlue)));
}

} // namespace tintora
