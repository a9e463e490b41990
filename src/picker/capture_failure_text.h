#pragma once

#include "platform/api/capture_failure.h"

#include <string>

namespace tintora::picker {

// Where a failed capture is told: in a message box over the main window's
// eyedropper, or as one line on standard error after "tintora: " for a pick
// from the command line.
enum class PickPlace { Eyedropper, CommandLine };

// What happens after the failure: the desktop's own colour picker makes a
// single pick instead, or nothing is picked.
enum class AfterFailure { DesktopPicker, NothingPicked };

// The sentence that names the cause, worded for the place, translated.
std::string captureCauseText(const platform::CaptureFailure& failure, PickPlace place);

// The whole message: the cause and, where the desktop's picker follows,
// that it does.
std::string captureFailureMessage(const platform::CaptureFailure& failure, PickPlace place,
                                  AfterFailure after);

} // namespace tintora::picker
