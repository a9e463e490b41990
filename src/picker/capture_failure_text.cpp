#include "picker/capture_failure_text.h"

#include <QCoreApplication>
#include <QString>

namespace tintora::picker {

namespace {

using platform::CaptureCause;

QString translated(const char* text) {
    return QCoreApplication::translate("CaptureFailure", text);
}

// Full sentences for a message box over the main window.
QString eyedropperCause(const platform::CaptureFailure& failure) {
    switch (failure.cause) {
    case CaptureCause::PermissionRefused:
        return translated("The live pick needs a screenshot, and the permission to take one was "
                          "refused, by you or by the desktop's settings.");
    case CaptureCause::NoPortal:
        return translated("The eyedropper cannot read the screen: in a Wayland session it needs "
                          "the desktop portal (xdg-desktop-portal with a backend for this "
                          "desktop), and none answered.");
    case CaptureCause::PictureNotTaken:
        return translated("The live pick needs a screenshot, and the desktop portal could not "
                          "take or save one.");
    case CaptureCause::PicturesFolderMissing:
        return translated("The live pick needs a screenshot, and the desktop portal could not "
                          "save one: it saves into the Pictures folder %1, which does not exist.")
            .arg(QString::fromStdString(failure.folder));
    case CaptureCause::PictureUnreadable:
        return translated("The desktop's screenshot could not be read, so the live pick is not "
                          "available.");
    case CaptureCause::KWinRefusedCaller:
        return translated("KWin did not let Tintora take a screenshot: it allows that only to a "
                          "program installed with its desktop entry.");
    case CaptureCause::NoAnswerInTime:
        return translated("The desktop did not answer the request for a screenshot in time (a "
                          "locked screen gives no answer).");
    }
    return {};
}

// One clause for standard error, after "tintora: ".
QString commandLineCause(const platform::CaptureFailure& failure) {
    switch (failure.cause) {
    case CaptureCause::PermissionRefused:
        return translated("the screenshot was refused by the user or the desktop");
    case CaptureCause::NoPortal:
        return translated("no desktop portal answered: a Wayland session needs "
                          "xdg-desktop-portal with a backend for this desktop to read the screen");
    case CaptureCause::PictureNotTaken:
        return translated("the desktop portal could not take or save its screenshot");
    case CaptureCause::PicturesFolderMissing:
        return translated("the desktop portal could not save its screenshot: the Pictures folder "
                          "%1 does not exist")
            .arg(QString::fromStdString(failure.folder));
    case CaptureCause::PictureUnreadable:
        return translated("the desktop's screenshot could not be read");
    case CaptureCause::KWinRefusedCaller:
        return translated("KWin refused the screenshot: it allows it only to a program installed "
                          "with its desktop entry");
    case CaptureCause::NoAnswerInTime:
        return translated("the desktop did not answer the request for a screenshot in time");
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
    if (after == AfterFailure::DesktopPicker)
        text += place == PickPlace::Eyedropper
                    ? QLatin1Char(' ') + translated("Pick the colour with the desktop's own "
                                                    "picker instead; its pick becomes the "
                                                    "current colour.")
                    : translated("; picking with the desktop's own colour picker instead");
    return text.toStdString();
}

} // namespace tintora::picker
