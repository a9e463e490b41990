#pragma once

#include "colour/module1.h"
#include "platform/api/swatch.h"
#include "platform/api/text_control.h"

namespace tintora {

// The views of the main window that SplitLong writes.
struct ComponentViews {
    platform::Swatch& Picture1;
    platform::TextControl& txtRed;
    platform::TextControl& txtGreen;
    platform::TextControl& txtBlue;
};

// Splits state.CurLong into the three components, paints the swatch and writes
// the component boxes. Each box write runs that box's change handling before
// the next step, which may change the components it reads.
void SplitLong(Module1& state, const ComponentViews& views);

// Writes the decimal long value of the current components into the label.
void UpdateLong(const Module1& state, platform::TextControl& Lbl_long);

} // namespace tintora
