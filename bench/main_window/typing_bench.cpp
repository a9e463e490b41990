// Typing: one keystroke in a component box, through the whole chain (the box's
// change, the swatch, the long value views, the HTML code refresh and its
// read-back) and the paints it causes, beside one setText on a bare QLineEdit
// with its paint, the floor for any Qt text box.
#include "main_window/form1.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tintora {
namespace {

double keystrokeMicroseconds = 0;
double bareSetTextMicroseconds = 0;

// Delivers what the keystroke left posted (the repaints), so the views are
// settled before the next one.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct ShownForm {
    ShownForm() : form({messages, input, beep, textCase, dialog, desktop}) {
        form.Form_Load();
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            std::fprintf(stderr, "the main window was not exposed\n");
        settle();
    }
    platform::ScriptedMessageBox messages;
    platform::ScriptedInputBox input;
    platform::RecordingBeep beep;
    platform::QtTextCase textCase;
    platform::ScriptedColourDialog dialog;
    platform::RecordingDesktopColour desktop;
    form1 form;
};

// Typing a "1" after the "7" and taking it back again, keystroke by keystroke:
// every one changes the red component (71, then 7), so every view follows.
void KeystrokeInComponentBox(benchmark::State& state) {
    ShownForm f;
    auto& red = *f.form.findChild<QLineEdit*>(QStringLiteral("txtRed"));
    red.setFocus();
    QTest::keyClick(&red, Qt::Key_Backspace);
    QTest::keyClick(&red, Qt::Key_7);
    settle();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(&red, typed ? Qt::Key_Backspace : Qt::Key_1);
        settle();
        typed = !typed;
    }
    if (f.form.colourState().CurRed != (typed ? 71 : 7))
        state.SkipWithError("the keystrokes did not reach the red component");
}
BENCHMARK(KeystrokeInComponentBox)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SetTextOnBareLineEdit(benchmark::State& state) {
    QLineEdit box;
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        std::fprintf(stderr, "the bare box was not exposed\n");
    settle();
    const QString texts[] = {QStringLiteral("71"), QStringLiteral("7")};
    int i = 0;
    for (auto _ : state) {
        box.setText(texts[i++ & 1]);
        settle();
    }
}
BENCHMARK(SetTextOnBareLineEdit)->Unit(benchmark::kMicrosecond)->UseRealTime();

class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations == 0)
                continue;
            const double us = run.real_accumulated_time / double(run.iterations) * 1e6;
            if (run.benchmark_name().rfind("KeystrokeInComponentBox", 0) == 0)
                keystrokeMicroseconds = us;
            else if (run.benchmark_name().rfind("SetTextOnBareLineEdit", 0) == 0)
                bareSetTextMicroseconds = us;
        }
    }
};

} // namespace
} // namespace tintora

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tintora::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (tintora::bareSetTextMicroseconds > 0)
        std::printf("\nkeystroke %.1f us, bare QLineEdit setText %.1f us: %.1fx the floor\n",
                    tintora::keystrokeMicroseconds, tintora::bareSetTextMicroseconds,
                    tintora::keystrokeMicroseconds / tintora::bareSetTextMicroseconds);
    benchmark::Shutdown();
    return 0;
}
