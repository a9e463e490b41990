#pragma once

#include "picker/capture_failure_text.h"
#include "platform/api/capture_failure.h"
#include "platform/api/compositor_capture.h"

#include <optional>
#include <string>

namespace tintora::picker {

// The cause of a failed copy from the compositor's screenshot, or nothing
// where the compositor has no such interface, which is no failure to tell.
std::optional<platform::CaptureFailure>
compositorCaptureFailure(platform::CompositorFailure failure);

// What leads a later cause when an earlier one is told first: the earlier
// cause's words and the place's separator.
std::string earlierCauseText(const platform::CaptureFailure& failure, PickPlace place);

// Said where no portal answered and the compositor's own picker is used.
std::string compositorPickerInstead(PickPlace place);

// Said where the compositor's own picker gave no colour.
std::string compositorPickerFailed(platform::CompositorFailure failure, PickPlace place);

} // namespace tintora::picker
