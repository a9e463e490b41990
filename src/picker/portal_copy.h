#pragma once

#include "picker/deferred_copy_p.h"

#include "picker/portal_pick.h"

#include <functional>

#include <QString>

namespace tintora::picker {

// The eyedropper's frozen copy in a Wayland session: the portal's screenshot
// of the whole desktop, resampled onto the overlay's device pixels; or, where
// the portal refuses it, the portal's single colour pick (PortalPick says
// which, and tells the user).
class PortalCopy final : public DeferredCopy {
public:
    // parentWindow names the window the portal's dialogs belong to.
    PortalCopy(platform::PortalScreenshot& portal, platform::MessageBox& messages, PickPlace place,
               std::function<QString()> parentWindow);

    void request(Cover cover, Pick pick, Cancelled cancelled) override;
    bool busy() const override { return pick_.busy(); }
    void cancel() override;
    // The way to the portal, for a compositor's own picker and earlier cause.
    PortalPick& portalPick() { return pick_; }

private:
    void showCopy(const platform::FrozenScreen& copy);

    std::function<QString()> parentWindow_;
    PortalPick pick_;
    Cover cover_;
    Pick finalPick_;
    Cancelled cancelled_;
};

} // namespace tintora::picker
