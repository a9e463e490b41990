// How long reading a Wine registry file takes and how much memory its document
// holds, from a fresh prefix's user.reg to files of a machine registry's size
// and hostile shapes, and what a write (read, edit, flush, rename) and the
// messenger's reads of one screen name cost.
#include "platform/registry/wine_registry_file.h"
#include "platform/registry/wine_registry_store.h"
#include "registry/registry_editor.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sstream>

namespace {

using namespace tintora;
using namespace tintora::platform;

std::string fixture(const char* name) {
    std::ifstream in(std::filesystem::path(TINTORA_WINE_FIXTURES) / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// About the size of a fresh prefix's system.reg: keys in tree order, five values each.
std::string machineSized(int keys) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
                       "#arch=win64\n";
    for (int i = 0; i < keys; ++i) {
        text += "\n[Software\\\\Classes\\\\Group" + std::to_string(i / 100) + "\\\\Key" +
                std::to_string(i) + "] 1797899694\n#time=1dd91ac4388b872\n";
        text += "@=\"Default text of key " + std::to_string(i) + "\"\n";
        text += "\"Flags\"=dword:0000000" + std::to_string(i % 10) + "\n";
        text += "\"Path\"=\"C:\\\\windows\\\\system32\\\\lib" + std::to_string(i) + ".dll\"\n";
        text += "\"Data\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f\n";
        text += "\"Name\"=\"Caf\\xe9 \\x4e2d\\x6587\"\n";
    }
    return text;
}

// The heap a parsed document takes, beside the file's size.
std::size_t documentBytes(const std::string& text) {
    const std::size_t before = ::mallinfo2().uordblks;
    const WineRegistryFile file = parseWineRegistry(text);
    return ::mallinfo2().uordblks - before;
}

void parse(benchmark::State& state, const std::string& text) {
    state.counters["document_bytes"] = static_cast<double>(documentBytes(text));
    for (auto _ : state) {
        WineRegistryFile file = parseWineRegistry(text);
        benchmark::DoNotOptimize(file.root.subKeys().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

void BM_ReadFreshPrefix(benchmark::State& state) {
    parse(state, fixture("fresh-prefix.user.reg"));
}
BENCHMARK(BM_ReadFreshPrefix)->Unit(benchmark::kMicrosecond);

void BM_ReadMachineSized(benchmark::State& state) {
    parse(state, machineSized(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadMachineSized)->Arg(8000)->Unit(benchmark::kMillisecond);

// Sibling keys in reverse order and one key with very many values: shapes
// that cost quadratic time when each insert moves or scans the others.
void BM_ReadReversedSiblings(benchmark::State& state) {
    std::string text = "WINE REGISTRY Version 2\n";
    for (auto i = state.range(0); i > 0; --i) {
        text += "[Software\\\\K" + std::to_string(i) + "]\n";
    }
    parse(state, text);
}
BENCHMARK(BM_ReadReversedSiblings)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadManyValues(benchmark::State& state) {
    std::string text = "WINE REGISTRY Version 2\n[Software\\\\Many]\n";
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        text += "\"v" + std::to_string(i) + "\"=\"x\"\n";
    }
    parse(state, text);
}
BENCHMARK(BM_ReadManyValues)->Arg(100000)->Unit(benchmark::kMillisecond);

class ScratchPrefix {
public:
    explicit ScratchPrefix(const std::string& userReg) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tintora-bench-XXXXXX");
        root_ = ::mkdtemp(pattern.data());
        std::ofstream(root_ / "user.reg", std::ios::binary) << userReg;
    }
    ~ScratchPrefix() { std::filesystem::remove_all(root_); }
    WineRegistryStore store() const {
        return WineRegistryStore(WineRegistryPaths::ofPrefix(root_),
                                 WineLockPlaces{{root_ / "locks"}, {root_ / "tmp"}});
    }

private:
    std::filesystem::path root_;
};

const std::string kBobIm = "HKEY_CURRENT_USER\\Software\\America Online\\AOL Instant Messenger "
                           "(TM)\\CurrentVersion\\Users\\Bob Smith\\IM";

// One value written into a full user.reg: read, edit, flush and rename.
void BM_WriteOneValue(benchmark::State& state) {
    const ScratchPrefix prefix(fixture("after-reg-add.user.reg"));
    WineRegistryStore store = prefix.store();
    RegistryEditor editor(store);
    std::int32_t size = 8;
    for (auto _ : state) {
        std::string path = kBobIm;
        editor.WriteDwordValue(path, "FontSize", ++size % 64);
        if (editor.RegStatus != 0) {
            state.SkipWithError("write failed");
        }
    }
}
BENCHMARK(BM_WriteOneValue)->Unit(benchmark::kMillisecond);

// The messenger's five reads of one screen name from an unchanged file.
void BM_ReadOneScreenName(benchmark::State& state) {
    const ScratchPrefix prefix(fixture("after-reg-add.user.reg"));
    WineRegistryStore store = prefix.store();
    RegistryEditor editor(store);
    for (auto _ : state) {
        std::string path = kBobIm;
        benchmark::DoNotOptimize(editor.ReadDwordValue(path, "WindowColor"));
        benchmark::DoNotOptimize(editor.ReadDwordValue(path, "FontColor"));
        benchmark::DoNotOptimize(editor.ReadStringValue(path, "FontFace"));
        benchmark::DoNotOptimize(editor.ReadDwordValue(path, "FontSize"));
        benchmark::DoNotOptimize(editor.ReadDwordValue(path, "FontStyle"));
    }
}
BENCHMARK(BM_ReadOneScreenName)->Unit(benchmark::kMicrosecond);

} // namespace
