#include "picker/compositor_causes_p.h"

#include <QCoreApplication>

namespace tintora::picker {

std::optional<platform::CaptureFailure>
compositorCaptureFailure(platform::CompositorFailure failure) {
    switch (failure) {
    case platform::CompositorFailure::NotOffered:
        return std::nullopt;
    case platform::CompositorFailure::Refused:
        return platform::CaptureFailure{platform::CaptureCause::KWinRefusedCaller, {}};
    case platform::CompositorFailure::NoAnswer:
        return platform::CaptureFailure{platform::CaptureCause::NoAnswerInTime, {}};
    case platform::CompositorFailure::Unreadable:
        return platform::CaptureFailure{platform::CaptureCause::PictureUnreadable, {}};
    }
    return std::nullopt;
}

std::string earlierCauseText(const platform::CaptureFailure& failure, PickPlace place) {
    // Sentences in a message box; clauses of one line on standard error.
    return captureCauseText(failure, place) + (place == PickPlace::Eyedropper ? " " : "; ");
}

std::string compositorPickerInstead(PickPlace place) {
    if (place == PickPlace::Eyedropper)
        //: Message box over the main window when KWin's colour picker takes over.
        return QCoreApplication::translate(
                   "CompositorCopy",
                   "No desktop portal answered for a still copy of the screen, so KWin's own "
                   "colour picker makes the pick: click the colour, or press Esc to cancel.")
            .toStdString();
    //: One clause of a line on standard error, after "tintora: " and a cause.
    return QCoreApplication::translate("CompositorCopy",
                                       "no desktop portal answered; picking with KWin's own "
                                       "colour picker instead (Esc cancels)")
        .toStdString();
}

std::string compositorPickerFailed(platform::CompositorFailure failure, PickPlace place) {
    const bool box = place == PickPlace::Eyedropper;
    const bool late = failure == platform::CompositorFailure::NoAnswer;
    QString text;
    if (box && late)
        //: Message box over the main window.
        text = QCoreApplication::translate("CompositorCopy",
                                           "KWin's colour picker gave no colour in time.");
    else if (late)
        //: One clause of a line on standard error, after "tintora: ".
        text = QCoreApplication::translate("CompositorCopy",
                                           "KWin's colour picker gave no colour in time");
    else if (box)
        //: Message box over the main window.
        text =
            QCoreApplication::translate("CompositorCopy", "KWin's colour picker gave no colour.");
    else
        //: One clause of a line on standard error, after "tintora: ".
        text = QCoreApplication::translate("CompositorCopy", "KWin's colour picker gave no colour");
    return text.toStdString();
}

} // namespace tintora::picker
