/*
 * Runs the two command-line jobs that need a QApplication but no main window: a single pick, and
 * the process that holds the clipboard text afterwards. A pick gathers the session's facts, builds
 * the overlay and its helpers from them, then waits in the event loop until a callback reports the
 * outcome. That callback writes the colour or the reason, sets the exit status and ends the loop,
 * with --copy only once the clipboard has answered.
 */
#include "app/command_line_pick_run_p.h"
#include "app/compositor_access_p.h"
#include "app/pick_notice_p.h"

#include "colour/colour_format.h"
#include "picker/command_line_pick.h"
#include "picker/wayland_eyedropper.h"
#include "platform/clipboard/lasting_clipboard.h"
#include "platform/clipboard/wayland_data_control.h"
#include "platform/clipboard/x11_clipboard_manager.h"
#include "platform/dialogs/qt_beep.h"
#include "platform/dialogs/standard_error_messages.h"
#include "platform/screen/open_screen.h"
#include "platform/session/running_session.h"

#include <ostream>

#include <QApplication>
#include <QStandardPaths>

namespace tintora::app {

namespace {

// What decides how --copy's text outlives the command.
platform::ClipboardFacts clipboardFacts(const platform::SessionFacts& session) {
    platform::ClipboardFacts facts;
    facts.waylandSession = session.wayland;
    // The compositor is asked only in a Wayland session; elsewhere the && stops first and the fact
    // is false.
    facts.dataControl = facts.waylandSession && platform::compositorOffersDataControl();
    facts.wlCopy = !QStandardPaths::findExecutable(QStringLiteral("wl-copy")).isEmpty();
    // By the plugin's family: "wayland-egl" is a Wayland platform too.
    facts.platform = QString::fromStdString(session.qtPlatformName);
    if (session.qtPlatform == platform::QtPlatform::Wayland)
        facts.platform = QStringLiteral("wayland");
    else if (session.qtPlatform == platform::QtPlatform::X11)
        facts.platform = QStringLiteral("xcb");
    facts.xDisplay = !session.x11Display.empty();
    // Only where Qt itself runs on X11 is a display connection opened to look for a clipboard
    // manager. If it cannot be opened, managerRuns is false.
    if (session.qtPlatform == platform::QtPlatform::X11) {
        const auto display = platform::X11Display::open();
        facts.managerRuns = display && platform::clipboardManagerRuns(*display);
    }
    return facts;
}

// The option's constant has no dashes, so they are added here: "serve-clipboard" becomes
// "--serve-clipboard". It stands last, without its text.
QStringList holderArguments(const platform::ClipboardFacts& facts) {
    return {QStringLiteral("-platform"), platform::holderPlatform(facts),
            QStringLiteral("--") + QString::fromLatin1(kServeClipboardOption)};
}

} // namespace

int runCommandLinePick(const Options& options, std::ostream& out, std::ostream& err) {
    // The overlay is the only window; its closing must not end the run before
    // the pick has been told.
    QApplication::setQuitOnLastWindowClosed(false);
    const platform::SessionFacts session = platform::runningSessionFacts();
    const platform::ScreenAccess screen = platform::openScreen(session);
    platform::QtBeep beep;
    platform::StandardErrorMessages messages(err);
    picker::CommandLinePick pick(*screen.grabber, screen.pointer.get(), beep);
    // In a Wayland session the copy comes from the compositor (KWin's
    // screenshot) or through the desktop portal.
    const CompositorAccess compositor = openCompositor(session);
    // Built from the pick's eyedropper and from raw pointers that compositor still owns, so it is
    // declared after both and destroyed before them.
    picker::WaylandEyedropper wayland(pick.eyedropper(), messages, picker::PickPlace::CommandLine,
                                      nullptr, session, compositor.screenshot.get(),
                                      compositor.colourPicker.get());
    // Without --copy nothing is probed: the clipboard object below is still built, from default
    // facts, but keep() is not reached.
    const platform::ClipboardFacts facts =
        options.copy ? clipboardFacts(session) : platform::ClipboardFacts{};
    platform::LastingClipboard clipboard(QCoreApplication::applicationFilePath(),
                                         holderArguments(facts));

    // Stands unless an outcome changes it, so a cancelled pick returns 1 without setting anything.
    int status = kExitCancelled;
    pick.start([&](picker::CommandLinePick::Outcome outcome, std::int32_t colour,
                   const std::string& reason) {
        using Outcome = picker::CommandLinePick::Outcome;
        if (outcome == Outcome::Cancelled) {
            QCoreApplication::exit();
            return;
        }
        if (outcome == Outcome::Failed) {
            if (!reason.empty())
                messages.show({reason, platform::MessageIcon::None, std::nullopt});
            status = kExitNothingPicked;
            QCoreApplication::exit();
            return;
        }
        const std::string text = formatColour(colour, options.format);
        // Flushed at once, so that a program reading the output has the colour before the
        // clipboard work begins.
        out << text << '\n' << std::flush;
        status = kExitPicked;
        if (!options.copy) {
            notifyPick(options, text, colour, false);
            QCoreApplication::exit();
            return;
        }
        // The loop has to go on until keep() reports back, so exit() is called in its callback.
        // Text and colour are captured by value because they are locals of the outer callback,
        // which may have returned by then.
        clipboard.keep(QString::fromStdString(text), platform::chooseClipboardRoute(facts),
                       [&messages, &options, text, colour](bool kept) {
                           // A failed copy adds a line on standard error but leaves the status at
                           // kExitPicked, as the colour is already printed.
                           if (!kept) {
                               //: A line on standard error of --pick --copy, after
                               //: "tintora: ".
                               const QString notKept = QCoreApplication::translate(
                                   "CommandLine", "the colour could not be kept on the clipboard");
                               messages.show({notKept.toStdString(), platform::MessageIcon::None,
                                              std::nullopt});
                           }
                           notifyPick(options, text, colour, kept);
                           QCoreApplication::exit();
                       });
    });
    // The loop's own result is dropped; the exit() calls above pass none, and status carries the
    // outcome.
    QApplication::exec();
    return status;
}

// Needs options.serveClipboard to hold a value, which main() checks before calling; it is
// dereferenced here without a test.
int runClipboardHolder(const Options& options) {
    return platform::serveClipboardUntilTaken(QString::fromStdString(*options.serveClipboard));
}

} // namespace tintora::app
