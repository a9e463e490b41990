// Cost of the messenger settings window on a Wine prefix: opening it (list and
// first load), loading a screen name, and a checked save, each against the
// real registry file store on a copy of a Wine-written user.reg. Every save
// rewrites the file and the next read parses it again, so the figures include
// the file work.
#include "messenger/frm_aim.h"
#include "messenger/preview_box.h"
#include "messenger/screen_name_list.h"
#include "platform/registry/wine_registry_store.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_font_dialog.h"
#include "support/scripted_message_box.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <QApplication>

namespace tintora {
namespace {

namespace fs = std::filesystem;

// A scratch prefix holding a copy of the fixture as its user.reg.
class ScratchPrefix {
public:
    explicit ScratchPrefix(const char* fixture) {
        std::string pattern = (fs::temp_directory_path() / "tintora-bench-XXXXXX");
        root_ = ::mkdtemp(pattern.data());
        fs::create_directories(root_ / "prefix");
        fs::create_directories(root_ / "locks");
        fs::copy_file(fs::path(TINTORA_WINE_FIXTURES) / fixture, root_ / "prefix" / "user.reg");
        fs::permissions(root_ / "prefix" / "user.reg", fs::perms::owner_write,
                        fs::perm_options::add);
        store = std::make_unique<platform::WineRegistryStore>(
            platform::WineRegistryPaths::ofPrefix(root_ / "prefix"),
            platform::WineLockPlaces{{root_ / "locks"}, {root_}});
    }
    ~ScratchPrefix() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Replaces the user.reg by these bytes.
    void putUser(const std::string& bytes) const {
        std::ofstream(root_ / "prefix" / "user.reg", std::ios::binary | std::ios::trunc) << bytes;
    }

    std::unique_ptr<platform::WineRegistryStore> store;

private:
    fs::path root_;
};

struct Dialogs {
    platform::ScriptedColourDialog colour;
    platform::ScriptedFontDialog font;
    platform::ScriptedMessageBox messages;
};

void select(FrmAim& form, const char* name) {
    form.List1->setCurrentItem(form.List1->findItems(name, Qt::MatchExactly).front());
}

void BM_OpenWindow(benchmark::State& state) {
    ScratchPrefix prefix("after-reg-add.user.reg");
    Dialogs dialogs;
    for (auto _ : state) {
        FrmAim form(*prefix.store, dialogs.colour, dialogs.font, dialogs.messages);
        benchmark::DoNotOptimize(form.List1->count());
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_LoadScreenName(benchmark::State& state) {
    ScratchPrefix prefix("after-reg-add.user.reg");
    Dialogs dialogs;
    FrmAim form(*prefix.store, dialogs.colour, dialogs.font, dialogs.messages);
    select(form, "Bob Smith");
    for (auto _ : state) {
        form.cmdUndo_Click();
        benchmark::DoNotOptimize(form.Text1->backColour());
    }
}
BENCHMARK(BM_LoadScreenName)->Unit(benchmark::kMicrosecond);

void BM_CheckedColourSave(benchmark::State& state) {
    ScratchPrefix prefix("after-reg-add.user.reg");
    Dialogs dialogs;
    FrmAim form(*prefix.store, dialogs.colour, dialogs.font, dialogs.messages);
    select(form, "Bob Smith");
    for (auto _ : state) {
        form.cmdSwap_Click();
        form.cmdSave_Click();
    }
    if (!dialogs.messages.shown.empty())
        state.SkipWithError("a save did not read back");
}
BENCHMARK(BM_CheckedColourSave)->Unit(benchmark::kMillisecond);

// The head of a file Wine wrote, then one "IM" key for each of `count`
// screen names, with the five settings.
std::string manyScreenNames(int count) {
    std::ifstream in(fs::path(TINTORA_WINE_FIXTURES) / "aim-users.user.reg", std::ios::binary);
    std::ostringstream file;
    file << in.rdbuf();
    std::string text = file.str();
    text = text.substr(0, text.find("\n["));
    for (int i = 0; i < count; ++i) {
        text +=
            "\n\n[Software\\\\America Online\\\\AOL Instant Messenger (TM)\\\\CurrentVersion"
            "\\\\Users\\\\Screen Name " +
            std::to_string(i) +
            "\\\\IM] 1797899694\n#time=1dd91ac4388b872\n\"FontColor\"=dword:00000000\n"
            "\"FontFace\"=\"Arial\"\n\"FontSize\"=dword:0000000a\n\"FontStyle\"=dword:00000000\n"
            "\"WindowColor\"=dword:00ffffff";
    }
    return text + "\n";
}

// From the window's load to its filled list of screen names: the file read,
// the names listed, cut and put into the list, the list laid out and shown.
// Closing the window is not timed.
void BM_FillScreenNames(benchmark::State& state) {
    ScratchPrefix prefix("aim-users.user.reg");
    prefix.putUser(manyScreenNames(static_cast<int>(state.range(0))));
    Dialogs dialogs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FrmAim form(*prefix.store, dialogs.colour, dialogs.font, dialogs.messages);
        form.show();
        QApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (form.List1->count() != state.range(0))
            state.SkipWithError("the list is not filled");
    }
}
BENCHMARK(BM_FillScreenNames)
    ->Arg(1000)
    ->Arg(20000)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tintora
