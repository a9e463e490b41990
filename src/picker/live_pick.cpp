/*
 * Stores a picked colour in the shared state first, since the swatch and label are then filled
 * from it.
 */
#include "picker/live_pick_p.h"

#include "colour/long_value.h"

namespace tintora::picker {

void LivePick(PickTarget& target, std::int32_t colour) {
    target.state.CurLong = colour;
    target.swatch.setBackColour(target.state.CurLong);
    target.Lbl_long.setText(DecimalText(target.state.CurLong));
    target.swatch.refresh();
    SplitLong(target.state, target.views);
}

void FinalPick(PickTarget& target, std::int32_t colour) {
    target.state.CurLong = colour;
    target.swatch.setBackColour(target.state.CurLong);
    target.swatch.refresh();
    target.Lbl_long.setText(DecimalText(target.state.CurLong));
    SplitLong(target.state, target.views);
    // Runs last, so the callback finds the state and swatch already updated; an empty handler is
    // skipped.
    if (target.finalPicked)
        target.finalPicked(colour);
}

} // namespace tintora::picker
