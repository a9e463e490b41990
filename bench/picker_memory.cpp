// Memory of the eyedropper as proportional set size (PSS): before, during
// picking, and after 1 and 50 eyedropper cycles. Run on a large screen
// (bench/run.sh uses 3840 x 2160).
#include "bench_support.h"
#include "picker_app.h"

#include <QScreen>

using namespace tintora;

namespace {
// One use of the eyedropper: click, wait for the overlay, move over it, press.
long cycle(bench::PickerApp& app) {
    app.eyedropper.eyedropperClicked();
    bench::PickerApp::settle(150);
    for (int i = 0; i < 200; ++i)
        app.pointerEvent(QEvent::MouseMove, QPointF(i * 3 % 1000, i * 7 % 700));
    const long picking = bench::pssKilobytes();
    app.pointerEvent(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench::PickerApp::settle(100);
    return picking;
}
} // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    bench::PickerApp app;
    const QSize screen = QGuiApplication::primaryScreen()->size() *
                         QGuiApplication::primaryScreen()->devicePixelRatio();
    const double buffer = double(screen.width()) * screen.height() * 4 / 1024; // kB
    const long before = bench::pssKilobytes();
    const long picking = cycle(app);
    const long afterFirst = bench::pssKilobytes();
    long maxPicking = picking;
    std::string trail;
    for (int i = 1; i < 50; ++i) {
        maxPicking = std::max(maxPicking, cycle(app));
        if ((i + 1) % 10 == 0)
            trail += " " + std::to_string(i + 1) + ": " + std::to_string(bench::pssKilobytes());
    }
    const long afterFifty = bench::pssKilobytes();

    std::printf("Screen %d x %d device pixels; one screen-size buffer is %.0f kB\n", screen.width(),
                screen.height(), buffer);
    std::printf("%-34s %8ld kB\n", "PSS before the eyedropper", before);
    std::printf("%-34s %8ld kB  +%.2f screen buffers\n", "PSS while picking (first cycle)", picking,
                (picking - before) / buffer);
    std::printf("%-34s %8ld kB  +%.2f screen buffers\n", "PSS while picking (worst of 50)",
                maxPicking, (maxPicking - before) / buffer);
    std::printf("%-34s %8ld kB\n", "PSS after the first cycle", afterFirst);
    std::printf("%-34s %8ld kB  %+.3f screen buffers against the first\n", "PSS after 50 cycles",
                afterFifty, (afterFifty - afterFirst) / buffer);
    std::printf("PSS after cycles (kB):%s\n", trail.c_str());
    return 0;
}
