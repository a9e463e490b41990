#pragma once

#include "main_window/form1_services.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"

namespace tintora {

// The main window's services as tests and benchmarks give them: scripted boxes
// and dialogs that record what was asked, the real case mapping.
struct ScriptedForm1Services {
    platform::ScriptedMessageBox messages;
    platform::ScriptedInputBox input;
    platform::RecordingBeep beep;
    platform::QtTextCase textCase;
    platform::ScriptedColourDialog colourDialog;
    platform::RecordingDesktopColour desktop;

    Form1Services services() { return {messages, input, beep, textCase, colourDialog, desktop}; }
};

} // namespace tintora
