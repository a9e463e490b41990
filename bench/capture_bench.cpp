// One capture of the whole screen, beside a raw XShmGetImage of the same
// screen in the same run (the floor), and the time from the click of
// "&Eyedropper" to the overlay shown. Run under an X server (bench/run.sh).
#include "bench_support.h"
#include "picker/eyedropper.h"
#include "picker/grab_image.h"
#include "platform/screen/x11_display.h"
#include "platform/screen/x11_screen_grabber.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/text_box.h"
#include "support/recording_beep.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
// clang-format on

namespace {

using namespace tintora;

// The floor: one XShmGetImage of the root into a segment attached once.
void RawXShmGetImage(benchmark::State& state) {
    Display* dpy = XOpenDisplay(nullptr);
    const int screen = DefaultScreen(dpy);
    XShmSegmentInfo info{};
    XImage* image =
        XShmCreateImage(dpy, DefaultVisual(dpy, screen), DefaultDepth(dpy, screen), ZPixmap,
                        nullptr, &info, DisplayWidth(dpy, screen), DisplayHeight(dpy, screen));
    info.shmid =
        shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
    XShmAttach(dpy, &info);
    XSync(dpy, False);
    shmctl(info.shmid, IPC_RMID, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(XShmGetImage(dpy, DefaultRootWindow(dpy), image, 0, 0, AllPlanes));
    XShmDetach(dpy, &info);
    XSync(dpy, False);
    shmdt(info.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    XCloseDisplay(dpy);
}
BENCHMARK(RawXShmGetImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The capture as the eyedropper makes it: GrabDesktopImage into a picture,
// released before the next (the released segment serves the next capture).
void Capture(benchmark::State& state) {
    platform::X11ScreenGrabber grabber(platform::X11Display::open(), state.range(0) != 0);
    for (auto _ : state) {
        picker::Picture picture = picker::GrabDesktopImage(grabber);
        benchmark::DoNotOptimize(picture.pixelLong(0, 0));
    }
    state.SetLabel(state.range(0) != 0 ? "MIT-SHM" : "XGetImage");
}
BENCHMARK(Capture)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first capture of a session: a new segment whose pages are mapped as the
// server fills them.
void FirstCapture(benchmark::State& state) {
    auto display = platform::X11Display::open();
    for (auto _ : state) {
        platform::X11ScreenGrabber grabber(display);
        picker::Picture picture = picker::GrabDesktopImage(grabber);
        benchmark::DoNotOptimize(picture.pixelLong(0, 0));
    }
}
BENCHMARK(FirstCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's own screen grab, for comparison.
void QtGrabWindow(benchmark::State& state) {
    for (auto _ : state) {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(QtGrabWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the click of "&Eyedropper" to the overlay painted with the copy.
void ClickToOverlayShown(benchmark::State& state) {
    auto display = platform::X11Display::open();
    platform::X11ScreenGrabber grabber(display);
    platform::RecordingBeep beep;
    Module1 colour;
    platform::PictureBox swatch;
    platform::Label label;
    platform::TextBox red, green, blue;
    QWidget front;
    front.resize(200, 100);
    front.show();
    picker::Eyedropper eyedropper(
        grabber, nullptr, beep,
        picker::PickTarget{colour, swatch, label, ComponentViews{swatch, red, green, blue}}, [&] {
            front.raise();
            front.activateWindow();
        });
    for (auto _ : state) {
        eyedropper.eyedropperClicked();
        // Shown: the server has mapped and exposed the overlay, and its first
        // paint has gone to the server.
        QWindow* overlay = eyedropper.overlay()->windowHandle();
        QElapsedTimer limit;
        limit.start();
        while (!overlay->isExposed() && limit.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        XSync(display->display(), False);
        state.PauseTiming();
        eyedropper.closeOverlay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ClickToOverlayShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tintora::bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ms = reporter.milliseconds;
    const QSize screen = QGuiApplication::primaryScreen()->size() *
                         QGuiApplication::primaryScreen()->devicePixelRatio();
    const double floor = ms.at("RawXShmGetImage/real_time");
    std::printf("\nScreen %d x %d device pixels\n", screen.width(), screen.height());
    std::printf("%-36s %8.3f ms  (floor)\n", "raw XShmGetImage", floor);
    const auto line = [&](const char* what, const std::string& name, const char* target) {
        if (auto it = ms.find(name); it != ms.end())
            std::printf("%-36s %8.3f ms  %6.2fx the floor%s\n", what, it->second,
                        it->second / floor, target);
    };
    line("capture (MIT-SHM)", "Capture/1/real_time", "  (target: at most 1.5x)");
    line("first capture of a session", "FirstCapture/real_time", "");
    line("capture (XGetImage fallback)", "Capture/0/real_time", "");
    line("Qt grabWindow", "QtGrabWindow/real_time", "");
    line("click to overlay shown", "ClickToOverlayShown/iterations:30/real_time", "");
    benchmark::Shutdown();
    return 0;
}
