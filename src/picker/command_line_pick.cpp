#include "picker/command_line_pick.h"

#include "platform/session/running_session.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace tintora::picker {

namespace {
constexpr int kRequestWatchMs = 50;
constexpr int kKeyboardGrabRetryMs = 20;
constexpr int kKeyboardGrabTries = 100;
} // namespace

CommandLinePick::CommandLinePick(platform::ScreenGrabber& grabber,
                                 platform::PointerLocator* pointerLocator, platform::Beep& beep)
    : eyedropper_(grabber, pointerLocator, beep,
                  {state_,
                   swatch_,
                   label_,
                   {swatch_, red_, green_, blue_},
                   [this](std::int32_t colour) {
                       finish(Outcome::Picked, colour, {});
                   }},
                  nullptr) {
    eyedropper_.setOverlayClosedHandler([this] { finish(Outcome::Cancelled, 0, {}); });
    requestWatch_.setInterval(kRequestWatchMs);
    connect(&requestWatch_, &QTimer::timeout, this, &CommandLinePick::watchRequest);
}

CommandLinePick::~CommandLinePick() {
    QCoreApplication::instance()->removeEventFilter(this);
    eyedropper_.setOverlayClosedHandler(nullptr);
}

void CommandLinePick::start(Done done) {
    done_ = std::move(done);
    // Over the overlay the eyedropper's own keys close it on Esc; this filter
    // also takes Esc while no overlay is up yet (the portal's request under
    // way), and watches for the overlay closed by the window manager.
    QCoreApplication::instance()->installEventFilter(this);
    eyedropper_.eyedropperClicked();
    if (finished_)
        return;
    if (eyedropper_.copyUnderWay()) {
        // The portal answers later: with the copy, a single colour, or nothing.
        requestWatch_.start();
        return;
    }
    if (!eyedropper_.isOverlayVisible()) {
        //: A line on standard error of a pick from the command line, after "tintora: ".
        finish(Outcome::Failed, 0,
               QCoreApplication::translate("CommandLine", "the screen could not be captured")
                   .toStdString());
        return;
    }
    overlayShown();
}

void CommandLinePick::watchRequest() {
    if (eyedropper_.copyUnderWay())
        return;
    requestWatch_.stop();
    if (eyedropper_.isOverlayVisible())
        overlayShown();
    else
        // The portal gave neither a copy nor a colour; it has said why.
        finish(Outcome::Failed, 0, {});
}

void CommandLinePick::overlayShown() {
    // No main window takes the keys here: the overlay does. On X11 a grab
    // makes sure Esc arrives even where the window manager gives the focus
    // elsewhere; the grab needs the window mapped, so it is tried until then.
    Form2* overlay = eyedropper_.overlay();
    if (overlay == nullptr)
        return;
    overlay->activateWindow();
    if (platform::runningSessionFacts().qtPlatform != platform::QtPlatform::X11)
        return;
    QWindow* window = overlay->windowHandle();
    if (window != nullptr && window->setKeyboardGrabEnabled(true))
        return;
    if (++grabTries_ < kKeyboardGrabTries)
        QTimer::singleShot(kKeyboardGrabRetryMs, this, [this] {
            if (!finished_)
                overlayShown();
        });
}

bool CommandLinePick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Also drops a portal request under way, which closes no overlay.
        eyedropper_.closeOverlay();
        finish(Outcome::Cancelled, 0, {});
        return true;
    }
    // The overlay closed by the window manager counts as closed by the user.
    if (event->type() == QEvent::Close && qobject_cast<Form2*>(watched) != nullptr)
        eyedropper_.closeOverlay();
    return QObject::eventFilter(watched, event);
}

void CommandLinePick::finish(Outcome outcome, std::int32_t colour, const std::string& reason) {
    if (finished_)
        return;
    finished_ = true;
    requestWatch_.stop();
    // A pick is told at once, while its overlay is still up: a Wayland
    // compositor takes a clipboard only from a window with the focus. The
    // rest is told from the event loop, after the eyedropper's own handling.
    if (outcome == Outcome::Picked) {
        if (done_)
            done_(outcome, colour, reason);
        return;
    }
    QTimer::singleShot(0, this, [this, outcome, colour, reason] {
        if (done_)
            done_(outcome, colour, reason);
    });
}

} // namespace tintora::picker
