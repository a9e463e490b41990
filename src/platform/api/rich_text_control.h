#pragma once

#include "platform/api/text_control.h"

#include <cstdint>

namespace tintora::platform {

// A text control whose characters can be selected and coloured. Positions count
// characters from 0. Moving or colouring the selection raises no change
// notification.
class RichTextControl : public TextControl {
public:
    virtual int selStart() const = 0;
    virtual void setSelStart(int start) = 0; // also empties the selection
    virtual int selLength() const = 0;
    virtual void setSelLength(int length) = 0;
    // The selected characters; fewer than the length where the text ends early.
    virtual std::string selText() const = 0;
    // Colours the selected characters; the colour is a long value (red in the low byte).
    virtual void setSelColour(std::int32_t longColour) = 0;
};

} // namespace tintora::platform
