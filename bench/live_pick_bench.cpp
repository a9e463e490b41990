// The live pick: the whole chain of one pointer move on the real widgets
// (read the pixel, swatch, label, SplitLong and every nested view update, the
// immediate repaint of the swatch), as picks per second, beside the naive
// alternative of grabbing a 1 x 1 rectangle of the live screen on every move.
#include "bench_support.h"
#include "picker_app.h"

#include <QPixmap>
#include <QScreen>

namespace {

using namespace tintora;

bench::PickerApp* app = nullptr;

QPointF moveTarget(std::int64_t i, const QSize& area) {
    // A walk over the screen that lands on a new colour on almost every step.
    return QPointF(double((i * 7) % area.width()),
                   double((i * 13 / area.width() * 3 + i) % area.height()));
}

void LivePickFromTheCopy(benchmark::State& state) {
    app->eyedropper.eyedropperClicked();
    bench::PickerApp::settle(200);
    const QSize area = app->eyedropper.overlay()->Picture1().size();
    std::int64_t i = 0;
    for (auto _ : state)
        app->pointerEvent(QEvent::MouseMove, moveTarget(i++, area));
    state.SetItemsProcessed(state.iterations());
    app->eyedropper.closeOverlay();
    bench::PickerApp::settle(100);
}
BENCHMARK(LivePickFromTheCopy)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

// Reading the pixel alone, without the views.
void ReadThePixelOnly(benchmark::State& state) {
    app->eyedropper.eyedropperClicked();
    bench::PickerApp::settle(200);
    const picker::OverlayPictureBox& box = app->eyedropper.overlay()->Picture1();
    const QSize area = box.size();
    std::int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(box.Point(moveTarget(i++, area)));
    state.SetItemsProcessed(state.iterations());
    app->eyedropper.closeOverlay();
    bench::PickerApp::settle(100);
}
BENCHMARK(ReadThePixelOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The naive alternative: no copy, a 1 x 1 grab of the live screen per move.
void LivePickGrabbingTheLiveScreen(benchmark::State& state) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen->geometry().size();
    picker::PickTarget target{app->window.colourState(), app->window.picture1(),
                              app->window.lblLong(), app->window.componentViews()};
    std::int64_t i = 0;
    for (auto _ : state) {
        const QPointF at = moveTarget(i++, area);
        const QImage pixel = screen->grabWindow(0, int(at.x()), int(at.y()), 1, 1).toImage();
        const QRgb rgb = pixel.pixel(0, 0);
        picker::LivePick(target, qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LivePickGrabbingTheLiveScreen)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::PickerApp picker;
    app = &picker;
    bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& rate = reporter.perSecond;
    QScreen* screen = QGuiApplication::primaryScreen();
    std::printf("\nScreen %d x %d logical, device pixel ratio %.2f\n", screen->geometry().width(),
                screen->geometry().height(), screen->devicePixelRatio());
    const double copy = rate.at("LivePickFromTheCopy/min_time:2.000/real_time");
    std::printf("%-40s %10.0f picks/s  %6.2fx the target of 10000\n", "live pick from the copy",
                copy, copy / 10000.0);
    std::printf("%-40s %10.0f reads/s\n", "reading the pixel alone",
                rate.at("ReadThePixelOnly/real_time"));
    const double naive = rate.at("LivePickGrabbingTheLiveScreen/real_time");
    std::printf("%-40s %10.0f picks/s  the copy is %.1fx faster\n",
                "live pick grabbing 1x1 of the screen", naive, copy / naive);
    app = nullptr;
    benchmark::Shutdown();
    return 0;
}
