#include "picker/compositor_causes_p.h"

#include <QCoreApplication>

namespace tintora::picker {

namespace {
std::string tr(const char* text) {
    return QCoreApplication::translate("CompositorCopy", text).toStdString();
}
} // namespace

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
        return tr("No desktop portal answered for a still copy of the screen, so KWin's own "
                  "colour picker makes the pick: click the colour, or press Esc to cancel.");
    return tr("no desktop portal answered; picking with KWin's own colour picker instead (Esc "
              "cancels)");
}

std::string compositorPickerFailed(platform::CompositorFailure failure, PickPlace place) {
    const bool box = place == PickPlace::Eyedropper;
    if (failure == platform::CompositorFailure::NoAnswer)
        return box ? tr("KWin's colour picker gave no colour in time.")
                   : tr("KWin's colour picker gave no colour in time");
    return box ? tr("KWin's colour picker gave no colour.")
               : tr("KWin's colour picker gave no colour");
}

} // namespace tintora::picker
