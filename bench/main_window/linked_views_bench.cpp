// Cost of the main window's linked views: how long one change takes to settle
// in every view, through the nested change handling, on real widgets.
#include "colour/long_value.h"
#include "main_window/form1.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

#include <QApplication>

namespace tintora {
namespace {

struct LoadedForm {
    LoadedForm() : form({messages, input, beep, textCase, dialog, desktop}) { form.Form_Load(); }
    platform::TextBox& box(const char* name) {
        return *form.findChild<platform::TextBox*>(QString::fromLatin1(name));
    }
    platform::ScriptedMessageBox messages;
    platform::ScriptedInputBox input;
    platform::RecordingBeep beep;
    platform::QtTextCase textCase;
    platform::ScriptedColourDialog dialog;
    platform::RecordingDesktopColour desktop;
    form1 form;
};

// The eyedropper's live pick on each pointer move: swatch, label, then the split.
void BM_LivePick(benchmark::State& state) {
    LoadedForm f;
    std::int32_t colour = 0x123456;
    for (auto _ : state) {
        colour = (colour * 1103515245 + 12345) & 0xFFFFFF;
        Module1& s = f.form.colourState();
        s.CurLong = colour;
        f.form.picture1().setBackColour(colour);
        f.form.lblLong().setText(DecimalText(colour));
        SplitLong(s, f.form.componentViews());
    }
    benchmark::DoNotOptimize(f.form.colourState().CurRed);
}
BENCHMARK(BM_LivePick);

// A new red component entered into its box.
void BM_RedBoxEntry(benchmark::State& state) {
    LoadedForm f;
    int red = 0;
    for (auto _ : state) {
        red = (red + 37) % 256;
        f.box("txtRed").setText(std::to_string(red));
    }
}
BENCHMARK(BM_RedBoxEntry);

// A code written into the code box, read back into every view.
void BM_CodeBoxReadBack(benchmark::State& state) {
    LoadedForm f;
    auto& code = *f.form.findChild<platform::RichTextBox*>(QStringLiteral("RichTextBox1"));
    const char* codes[] = {"#ff8000", "#123456", "#abcdef", "#000000"};
    std::size_t i = 0;
    for (auto _ : state)
        code.setText(codes[i++ % 4]);
}
BENCHMARK(BM_CodeBoxReadBack);

} // namespace
} // namespace tintora
