#include "picker/capture_failure_text.h"

#include <QCoreApplication>
#include <QString>

namespace tintora::picker {

namespace {

using platform::CaptureCause;

// Full sentences for a message box over the main window.
QString eyedropperCause(const platform::CaptureFailure& failure) {
    switch (failure.cause) {
    case CaptureCause::PermissionRefused:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
            "CaptureFailure",
            "The live pick needs a screenshot, and the permission to take one was "
            "refused, by you or by the desktop's settings.");
    case CaptureCause::NoPortal:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
            "CaptureFailure",
            "The eyedropper cannot read the screen: in a Wayland session it needs "
            "the desktop portal (xdg-desktop-portal with a backend for this "
            "desktop), and none answered.");
    case CaptureCause::PictureNotTaken:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
            "CaptureFailure", "The live pick needs a screenshot, and the desktop portal could not "
                              "take or save one.");
    case CaptureCause::PicturesFolderMissing:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
                   "CaptureFailure",
                   "The live pick needs a screenshot, and the desktop portal could not "
                   "save one: it saves into the Pictures folder %1, which does not exist.")
            .arg(QString::fromStdString(failure.folder));
    case CaptureCause::PictureUnreadable:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
            "CaptureFailure", "The desktop's screenshot could not be read, so the live pick is not "
                              "available.");
    case CaptureCause::KWinRefusedCaller:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
            "CaptureFailure",
            "KWin did not let Tintora take a screenshot: it allows that only to a "
            "program installed with its desktop entry.");
    case CaptureCause::NoAnswerInTime:
        //: Message box over the main window: why the eyedropper has no copy of the screen.
        return QCoreApplication::translate(
            "CaptureFailure", "The desktop did not answer the request for a screenshot in time (a "
                              "locked screen gives no answer).");
    }
    return {};
}

// One clause for standard error, after "tintora: ".
QString commandLineCause(const platform::CaptureFailure& failure) {
    switch (failure.cause) {
    case CaptureCause::PermissionRefused:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate("CaptureFailure",
                                           "the screenshot was refused by the user or the desktop");
    case CaptureCause::NoPortal:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate(
            "CaptureFailure",
            "no desktop portal answered: a Wayland session needs "
            "xdg-desktop-portal with a backend for this desktop to read the screen");
    case CaptureCause::PictureNotTaken:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate(
            "CaptureFailure", "the desktop portal could not take or save its screenshot");
    case CaptureCause::PicturesFolderMissing:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate(
                   "CaptureFailure",
                   "the desktop portal could not save its screenshot: the Pictures folder "
                   "%1 does not exist")
            .arg(QString::fromStdString(failure.folder));
    case CaptureCause::PictureUnreadable:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate("CaptureFailure",
                                           "the desktop's screenshot could not be read");
    case CaptureCause::KWinRefusedCaller:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate(
            "CaptureFailure",
            "KWin refused the screenshot: it allows it only to a program installed "
            "with its desktop entry");
    case CaptureCause::NoAnswerInTime:
        //: One clause of a line on standard error, after "tintora: ".
        return QCoreApplication::translate(
            "CaptureFailure", "the desktop did not answer the request for a screenshot in time");
    }
    return {};
}

} // namespace

std::string captureCauseText(const platform::CaptureFailure& failure, PickPlace place) {
    const QString text =
        place == PickPlace::Eyedropper ? eyedropperCause(failure) : commandLineCause(failure);
    return text.toStdString();
}

std::string captureFailureMessage(const platform::CaptureFailure& failure, PickPlace place,
                                  AfterFailure after) {
    QString text = QString::fromStdString(captureCauseText(failure, place));
    if (after != AfterFailure::DesktopPicker)
        return text.toStdString();
    if (place == PickPlace::Eyedropper)
        //: Message box over the main window, after the sentence of the cause.
        text += QLatin1Char(' ') + QCoreApplication::translate("CaptureFailure",
                                                               "Pick the colour with the desktop's "
                                                               "own picker instead; its pick "
                                                               "becomes the current colour.");
    else
        //: Standard error, after the clause of the cause.
        text += QCoreApplication::translate(
            "CaptureFailure", "; picking with the desktop's own colour picker instead");
    return text.toStdString();
}

} // namespace tintora::picker
