// Memory over eyedropper cycles on a real main window: each cycle copies the
// screen, makes 1,000 live picks over the overlay and a final one, and lets the
// overlay and its picture go. Reports the resident memory after the first
// cycle and its growth over the following ones, and the time of one cycle.
#include "main_window/form1.h"
#include "main_window/overlay_link.h"
#include "picker/eyedropper.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_form1_services.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"
#include "support/scripted_screen.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <random>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tintora::picker {
namespace {

double residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

struct Setup : OverlayLink, ScriptedForm1Services {
    Setup() {
        std::mt19937 random(7);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                screen.screen->set(x, y, random() & 0xFFFFFF);
        }
        form.setOverlayLink(this);
        form.Form_Load();
        form.show();
    }
    bool isOverlayVisible() const override { return eyedropper.isOverlayVisible(); }
    void closeOverlay() override { eyedropper.closeOverlay(); }
    void eyedropperClicked() override { eyedropper.eyedropperClicked(); }

    void cycle(std::mt19937& random) {
        eyedropperClicked();
        OverlayPictureBox& box = eyedropper.overlay()->Picture1();
        for (int move = 0; move <= 1000; ++move) {
            const QPointF at(random() % unsigned(size.width()), random() % unsigned(size.height()));
            const bool last = move == 1000;
            QMouseEvent event(last ? QEvent::MouseButtonPress : QEvent::MouseMove, at,
                              box.mapToGlobal(at), last ? Qt::LeftButton : Qt::NoButton,
                              last ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &event);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QSize size = QGuiApplication::primaryScreen()->geometry().size();
    platform::ScriptedScreen screen{size.width(), size.height()};
    form1 form{services()};
    Eyedropper eyedropper{
        screen, nullptr, beep,
        PickTarget{form.colourState(), form.picture1(), form.lblLong(), form.componentViews()},
        [this] {
            form.show();
        }};
};

void BM_EyedropperCycle(benchmark::State& state) {
    Setup setup;
    std::mt19937 random(20261222);
    setup.cycle(random); // the first cycle loads what every later one reuses
    const double afterFirst = residentKiB();
    for (auto _ : state)
        setup.cycle(random);
    const double growth = residentKiB() - afterFirst;
    state.counters["screen_px"] = setup.size.width() * setup.size.height();
    state.counters["rss_after_first_KiB"] = afterFirst;
    state.counters["rss_growth_KiB"] = growth;
    state.counters["rss_growth_per_cycle_KiB"] = growth / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EyedropperCycle)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tintora::picker
