#pragma once

#include "colour/module1.h"
#include "colour/split_long.h"
#include "platform/api/swatch.h"
#include "platform/api/text_control.h"

#include <cstdint>
#include <functional>

namespace tintora::picker {

// The main window's state and views that a pick writes, and who else is told
// of a final pick (a pick from the command line), if anyone.
struct PickTarget {
    Module1& state;
    platform::Swatch& swatch; // the main window's Picture1
    platform::TextControl& Lbl_long;
    ComponentViews views;
    std::function<void(std::int32_t colour)> finalPicked = nullptr;
};

// A pointer move over the overlay: the colour read becomes the current colour
// and every view follows it. The swatch is repainted inside the move, so it
// keeps up while moves keep coming.
void LivePick(PickTarget& target, std::int32_t colour);

// A button press over the overlay: the same writes in the order of a press
// (the swatch repainted before the label), then finalPicked is told. Closing
// the overlay is the caller's.
void FinalPick(PickTarget& target, std::int32_t colour);

} // namespace tintora::picker
