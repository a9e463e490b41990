// Memory of the eyedropper as proportional set size (PSS): before, during
// picking, and after 1 and 50 eyedropper cycles. With --loupe instead, what
// the loupe adds while picking: ten cycles without it, then ten with it, in a
// fresh process. Run on a large screen (bench/run.sh uses 3840 x 2160).
#include "bench_support.h"
#include "picker_app.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <QScreen>

using namespace tintora;

namespace {
// One field of the process's memory summary, in kB (Pss_Anon: the heap and
// other private memory, without the screen copy shared with the X server).
long rollupKilobytes(const char* field) {
    std::ifstream rollup("/proc/self/smaps_rollup");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(rollup, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// One use of the eyedropper: click, wait for the overlay, move over it, press.
long cycle(bench::PickerApp& app, long* anonymous = nullptr) {
    app.eyedropper.eyedropperClicked();
    bench::PickerApp::settle(150);
    for (int i = 0; i < 200; ++i) {
        app.pointerEvent(QEvent::MouseMove, QPointF(i * 3 % 1000, i * 7 % 700));
        // The overlay paints (the loupe with it) as it would between moves.
        if (i % 20 == 0)
            QCoreApplication::processEvents();
    }
    bench::PickerApp::settle(20);
    const long picking = bench::pssKilobytes();
    if (anonymous != nullptr)
        *anonymous = rollupKilobytes("Pss_Anon");
    app.pointerEvent(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench::PickerApp::settle(100);
    return picking;
}

struct Picking {
    long pss = 0;
    long anonymous = 0;
};

// The median PSS while picking over ten cycles, with the loupe or without.
Picking medianOfTen(bench::PickerApp& app, bool loupe) {
    app.eyedropper.setLoupeOn(loupe);
    std::vector<long> pss, anonymous;
    for (int i = 0; i < 10; ++i) {
        long privateMemory = 0;
        pss.push_back(cycle(app, &privateMemory));
        anonymous.push_back(privateMemory);
    }
    std::sort(pss.begin(), pss.end());
    std::sort(anonymous.begin(), anonymous.end());
    return {pss[5], anonymous[5]};
}

int loupeShare(bench::PickerApp& app) {
    const Picking hidden = medianOfTen(app, false);
    const Picking shown = medianOfTen(app, true);
    std::printf("PSS while picking (median of 10): loupe hidden %ld kB, shown %ld kB; the loupe "
                "adds %+ld kB (target at most 1024 kB)\n",
                hidden.pss, shown.pss, shown.pss - hidden.pss);
    std::printf("  of it anonymous memory (no shared screen copy): hidden %ld kB, shown %ld kB, "
                "%+ld kB\n",
                hidden.anonymous, shown.anonymous, shown.anonymous - hidden.anonymous);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    bench::PickerApp app;
    if (argc > 1 && std::string(argv[1]) == "--loupe")
        return loupeShare(app);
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
