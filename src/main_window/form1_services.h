#pragma once

#include "platform/api/beep.h"
#include "platform/api/colour_dialog.h"
#include "platform/api/desktop_colour.h"
#include "platform/api/input_box.h"
#include "platform/api/message_box.h"
#include "platform/api/text_case.h"

namespace tintora {

// The modal boxes and the facilities outside the app that the main window
// uses. The app passes the real ones; tests pass scripted ones.
struct Form1Services {
    platform::MessageBox& messages;
    platform::InputBox& input;
    platform::Beep& beep;
    platform::TextCase& textCase;
    platform::ColourDialog& colourDialog; // CommonDialog1
    platform::DesktopColour& desktop;
};

} // namespace tintora
