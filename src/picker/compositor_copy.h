#pragma once

#include "picker/deferred_copy_p.h"

#include "picker/capture_failure_text.h"
#include "platform/api/compositor_capture.h"

namespace tintora::picker {

class PortalCopy;

// The eyedropper's frozen copy from the compositor's own screenshot (KWin's):
// exact pixels of each screen at its own scale, with no pointer in them and
// no file on disk. Where the compositor gives none (it refuses a program that
// is not installed, or does not answer in time), the request goes on to the
// portal's copy, which names that cause if it fails too.
class CompositorCopy final : public DeferredCopy {
public:
    // portal: the next way to the copy; place: where the causes are told.
    CompositorCopy(platform::CompositorScreenshot& screenshot, PortalCopy& portal, PickPlace place);

    void request(Cover cover, Pick pick, Cancelled cancelled) override;
    bool busy() const override;
    void cancel() override;

private:
    void shotsIn(const platform::CompositorShots& shots);

    platform::CompositorScreenshot& screenshot_;
    PortalCopy& portal_;
    PickPlace place_;
    Cover cover_;
    Pick pick_;
    Cancelled cancelled_;
};

} // namespace tintora::picker
