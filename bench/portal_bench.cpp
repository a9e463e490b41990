// The eyedropper's Wayland path: the portal's round trip with its picture
// loaded, that picture mapped onto a screen's device pixels, and the whole X
// screen cut into one part per monitor. The round trip runs against the
// stand-in portal on a private session bus; no display is needed.

#include "picker/picture_from_image.h"
#include "picker/screen_parts.h"
#include "platform/portal/portal_screenshot.h"
#include "support/private_session_bus.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace tintora;

QImage pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    return image;
}

// Click to picture: Screenshot, Response, and the PNG at its uri decoded.
void PortalScreenshotRoundTrip(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("screen.png");
    pattern(int(state.range(0)), int(state.range(1))).save(file);
    testing::PrivateSessionBus bus;
    testing::StandInPortal portal(bus, {"--screenshot", file});
    if (!bus.isRunning() || !portal.isReady()) {
        state.SkipWithError("no private bus or stand-in portal");
        return;
    }
    // A connection of its own each run: a name's connection outlives its bus.
    static int runs = 0;
    const QString name = QStringLiteral("bench%1").arg(++runs);
    auto client = std::make_unique<platform::PortalScreenshot>(bus.connect(name));
    const QRect desktop(0, 0, int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        std::optional<platform::PortalAnswer> answer;
        client->takeScreenshot({}, desktop, [&](const platform::PortalScreenshotResult& result) {
            answer = result.answer;
        });
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, 10000) ||
            answer != platform::PortalAnswer::Granted)
            state.SkipWithError("the portal did not grant the screenshot");
    }
    client.reset();
    QDBusConnection::disconnectFromBus(name);
}
BENCHMARK(PortalScreenshotRoundTrip)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// A desktop picture of 3840 x 2160 for a screen of 2560 x 1440 logical pixels:
// onto 2560 x 1440 device pixels (a backend counting physical pixels while the
// toolkit is unscaled), and onto 3840 x 2160 (at 1.5, the picture as it is).
void MapOntoDeviceGrid(benchmark::State& state) {
    const QSize device(int(state.range(0)), int(state.range(1)));
    const platform::FrozenScreen copy{pattern(3840, 2160), QRect(0, 0, 2560, 1440)};
    for (auto _ : state) {
        QImage grid = copy.onDeviceGrid(copy.desktopGeometry, device);
        benchmark::DoNotOptimize(grid.constBits());
    }
}
BENCHMARK(MapOntoDeviceGrid)->Args({2560, 1440})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// A root of 5120 x 1440 cut into two monitors: the parts share the copy's pixels.
void SplitRootIntoMonitors(benchmark::State& state) {
    const picker::Picture whole = picker::PictureFromImage(pattern(5120, 1440));
    const std::vector<picker::ScreenGeometry> monitors{{QRect(0, 0, 2560, 1440), 1.0},
                                                       {QRect(2560, 0, 2560, 1440), 1.0}};
    for (auto _ : state) {
        auto parts = picker::SplitRootCopy(whole, monitors);
        benchmark::DoNotOptimize(parts.data());
    }
}
BENCHMARK(SplitRootIntoMonitors)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
