#pragma once

#include "picker/deferred_copy_p.h"
#include "picker/form2_p.h"
#include "picker/live_pick_p.h"

#include "main_window/overlay_link.h"
#include "picker/eyedropper_keys.h"
#include "picker/loupe_zoom.h"
#include "platform/api/beep.h"
#include "platform/api/pointer_locator.h"
#include "platform/api/screen_grabber.h"

#include <functional>
#include <memory>
#include <vector>

namespace tintora::picker {

// The eyedropper: owns the overlay Form2 while it is open, copies the screen
// into it, and turns the pointer's moves and presses over it into picks on
// the main window, with the loupe beside the hot spot. While the overlay is
// up, the arrows move the pointer (where a client cannot move it, a keyboard
// point on the overlay), Return picks and Esc closes.
class Eyedropper final : public OverlayLink {
public:
    // showMainWindow shows the main window not modally: it loads it the first
    // time, and later brings it in front and activates it.
    Eyedropper(platform::ScreenGrabber& grabber, platform::PointerLocator* pointerLocator,
               platform::Beep& beep, PickTarget target, std::function<void()> showMainWindow);
    ~Eyedropper() override;
    Eyedropper(const Eyedropper&) = delete;
    Eyedropper& operator=(const Eyedropper&) = delete;

    bool isOverlayVisible() const override;
    // Closes the overlay; its picture goes with it. Nothing happens when it
    // is closed already. Safe inside the overlay's own event handling.
    void closeOverlay() override;
    // The click of "&Eyedropper": closes an open overlay, else copies the
    // screen and covers it with the copy.
    void eyedropperClicked() override;

    // The program's start: the overlay as the first window, at its stored
    // place with no picture. It is not mapped on the screen; its activation
    // shows the main window, whose load closes it again.
    void showAtStart();

    // Where the copy comes from when it cannot be made within the click (a
    // Wayland session). While a request is under way, a click drops it.
    void setDeferredCopy(DeferredCopy* source) { deferredCopy_ = source; }

    // Whether a deferred copy has been asked for and has not answered yet.
    bool copyUnderWay() const { return deferredCopy_ && deferredCopy_->busy(); }

    // Told of each closing of an open overlay, picked or not (a final pick
    // is told first, through the pick target).
    void setOverlayClosedHandler(std::function<void()> handler) {
        overlayClosed_ = std::move(handler);
    }

    // The open overlay, or null.
    Form2* overlay() const { return overlay_.get(); }

    // Whether the overlays opened from now on show the loupe (on unless
    // set off; the responsiveness benchmarks compare the two).
    void setLoupeOn(bool on) { loupeOn_ = on; }

    // The loupe's zoom step (see loupe_zoom.h), the same on every overlay;
    // the wheel over an overlay and the + and - keys change it. It holds
    // while the program runs.
    int loupeZoom() const { return loupeZoom_; }
    void zoomLoupe(int steps);

private:
    struct DeleteLater {
        void operator()(Form2* form) const;
    };

    std::unique_ptr<Form2, DeleteLater> makeOverlay();
    // Covers each screen with its own overlay showing its part of the copy.
    void cover(std::vector<ScreenCopy> parts);
    void Picture1_MouseMove(Form2& form, int button, int shift, QPointF position,
                            std::uint64_t eventTime);
    void Picture1_MouseDown(Form2& form, int button, int shift, QPointF position,
                            std::uint64_t eventTime);
    void Picture1_MouseLeave(Form2& form);
    // The eyedropper's keys.
    void moveKeyPressed(int dx, int dy);
    void pickKeyPressed();
    // The frames of the program's windows other than the overlays.
    static std::vector<QRect> windowsInFront();

    platform::ScreenGrabber& grabber_;
    platform::PointerLocator* pointerLocator_;
    platform::Beep& beep_;
    PickTarget target_;
    std::function<void()> showMainWindow_;
    DeferredCopy* deferredCopy_ = nullptr;
    std::function<void()> overlayClosed_;
    std::unique_ptr<Form2, DeleteLater> overlay_; // on the primary screen
    // The overlays of the other screens, while the eyedropper is up.
    std::vector<std::unique_ptr<Form2, DeleteLater>> otherOverlays_;
    // The overlay under the pointer (or the keyboard point), and the device
    // pixel of its copy there; null while the pointer is elsewhere.
    Form2* hovered_ = nullptr;
    QPoint hoveredPixel_;
    bool loupeOn_ = true;
    int loupeZoom_ = kDefaultLoupeZoom;
    EyedropperKeys keys_;
};

} // namespace tintora::picker
