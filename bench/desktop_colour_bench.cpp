// The cost of one Set Desktop Color on the X11 root: a fresh connection, the
// previous pixmap freed, a screen-sized pixmap filled and published. Run it on
// a private X server (bench/desktop_colour_bench.sh runs it per screen size).
#include "platform/desktop/x11_root_background.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void SetRootBackground(benchmark::State& state) {
    tintora::platform::X11RootBackground root;
    std::int32_t colour = 0x563412;
    for (auto _ : state) {
        root.setBackgroundColour(colour);
        colour ^= 0x00ffff;
    }
}
BENCHMARK(SetRootBackground)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
