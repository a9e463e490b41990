// Paste HTML and Paste Long Value with arbitrary clipboard text, on a real main
// window whose user accepts what the input box offers. The first byte of an
// input picks the command (even: Paste HTML, odd: Paste Long Value), the rest
// is the clipboard's text. After a paste the views must describe one colour;
// a paste the command refuses must leave every view as it was.

#include "colour/number_text.h"
#include "colour/split_long.h"
#include "colour/utf8.h"
#include "fuzz_check.h"
#include "main_window/form1.h"
#include "platform/dialogs/qt_text_case.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/text_box.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_message_box.h"
#include "support/views_agree.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>

namespace {

using namespace tintora;

// The user presses OK on what the box offers.
struct AcceptingInputBox : platform::InputBox {
    std::string ask(const platform::InputRequest& request) override {
        asked.push_back(request);
        return request.defaultText;
    }
    std::vector<platform::InputRequest> asked;
};

struct Snapshot {
    std::int16_t red, green, blue;
    std::int32_t currentLong, swatch;
    std::string boxes[5], label, code;
    bool operator==(const Snapshot&) const = default;
};

template <typename Control> Control& named(form1& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    FUZZ_CHECK(control != nullptr, "no control %s", name);
    return *control;
}

Snapshot snapshot(form1& window) {
    const Module1& state = window.colourState();
    Snapshot shot{state.CurRed,
                  state.CurGreen,
                  state.CurBlue,
                  state.CurLong,
                  window.picture1().backColour(),
                  {},
                  window.lblLong().text(),
                  named<platform::RichTextBox>(window, "RichTextBox1").text()};
    const char* boxes[] = {"txtRed", "txtGreen", "txtBlue", "txtLongDec", "txtLongHex"};
    for (int i = 0; i < 5; ++i)
        shot.boxes[i] = named<platform::TextBox>(window, boxes[i]).text();
    return shot;
}

std::size_t characterCount(const std::string& text) {
    return utf8::characters(text).size();
}

void checkPasteHtml(form1& window, const std::string& clipboard, const AcceptingInputBox& input,
                    const platform::ScriptedMessageBox& messages, const Snapshot& before) {
    FUZZ_CHECK(input.asked.size() == 1, "Paste HTML asked %zu times", input.asked.size());
    FUZZ_CHECK(input.asked[0].title == "Paste Text", "title %s", input.asked[0].title.c_str());
    FUZZ_CHECK(input.asked[0].defaultText == clipboard, "the box did not offer the clipboard");
    std::string code = clipboard;
    if (code.empty() || code.front() != '#')
        code.insert(code.begin(), '#');
    if (characterCount(code) != 7) {
        FUZZ_CHECK(snapshot(window) == before, "a refused paste changed a view");
        FUZZ_CHECK(messages.shown.empty(), "a refused paste showed a message");
        return;
    }
    FUZZ_CHECK(messages.shown.size() <= 3, "%zu messages for three pairs", messages.shown.size());
    const std::string problem = viewsDisagreement(window);
    FUZZ_CHECK(problem.empty(), "after pasting \"%s\": %s", code.c_str(), problem.c_str());
}

void checkPasteLong(form1& window, const std::string& clipboard, const AcceptingInputBox& input,
                    const platform::RecordingBeep& beep, const Snapshot& before) {
    FUZZ_CHECK(input.asked.size() == 1, "Paste Long Value asked %zu times", input.asked.size());
    const std::string& offered = input.asked[0].defaultText;
    FUZZ_CHECK(characterCount(offered) <= 20, "offered %zu characters", characterCount(offered));
    FUZZ_CHECK(clipboard.starts_with(offered), "the offer is not the clipboard's beginning");
    const std::optional<std::int32_t> value = TextToLong(offered);
    if (!value) {
        FUZZ_CHECK(beep.count == 1, "no beep for \"%s\"", offered.c_str());
        FUZZ_CHECK(snapshot(window) == before, "a refused paste changed a view");
        return;
    }
    FUZZ_CHECK(beep.count == 0, "a beep for the number \"%s\"", offered.c_str());
    FUZZ_CHECK(window.colourState().CurLong == *value, "CurLong is not the pasted value");
    const std::string problem = viewsDisagreement(window);
    FUZZ_CHECK(problem.empty(), "after pasting %d: %s", *value, problem.c_str());
}

struct Window {
    platform::ScriptedMessageBox messages;
    AcceptingInputBox input;
    platform::RecordingBeep beep;
    platform::QtTextCase textCase;
    platform::ScriptedColourDialog colourDialog;
    platform::RecordingDesktopColour desktop;
    form1 form{{messages, input, beep, textCase, colourDialog, desktop}};

    // Every input starts from the same views: two colours that differ in
    // every component are split into the boxes in turn, so that each box, the
    // label and the code box are written afresh whatever the last input left.
    void reset() {
        for (const std::int32_t colour : {0x010203, 0x563412}) {
            form.colourState().CurLong = colour;
            SplitLong(form.colourState(), form.componentViews());
        }
        messages.shown.clear();
        input.asked.clear();
        beep.count = 0;
    }
};

// One window for the whole run: building one per input would cost far more
// than the paste itself.
Window* window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(*argc, *argv);
    static Window theWindow;
    theWindow.form.Form_Load();
    window = &theWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool pasteLong = (data[0] & 1) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const std::string clipboard = text.toStdString(); // what the clipboard hands back

    window->reset();
    form1& form = window->form;
    QGuiApplication::clipboard()->setText(text);
    const Snapshot before = snapshot(form);

    named<QAbstractButton>(form, pasteLong ? "Command4" : "cmdPaste").click();

    if (pasteLong)
        checkPasteLong(form, clipboard, window->input, window->beep, before);
    else
        checkPasteHtml(form, clipboard, window->input, window->messages, before);

    // What the paste left for the event loop (objects to delete later among
    // them) is handled before the next input, as the running app would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
