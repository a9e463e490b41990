#pragma once

namespace tintora {

// What the main window needs of the eyedropper overlay: whether it is up, a way
// to close it, and the click of the "&Eyedropper" button. The main window works
// without one: the overlay then counts as not visible.
class OverlayLink {
public:
    virtual ~OverlayLink() = default;
    virtual bool isOverlayVisible() const = 0;
    virtual void closeOverlay() = 0;
    virtual void eyedropperClicked() = 0;
};

} // namespace tintora
