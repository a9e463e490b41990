#pragma once

#include "colour/module1.h"
#include "picker/eyedropper.h"
#include "platform/api/swatch.h"
#include "platform/api/text_control.h"

#include <cstdint>
#include <functional>
#include <string>

#include <QObject>
#include <QTimer>

namespace tintora::picker {

// One pick from the command line: the eyedropper's overlay alone, with no
// main window behind it. The final pick (a press, Return, or the portal's
// colour) or the overlay closing without one (Esc) ends it. The views the
// eyedropper writes are held here, unseen, so that the eyedropper runs
// exactly as it does for the main window.
class CommandLinePick : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Picked,    // colour holds the final pick
        Cancelled, // the overlay closed without a pick
        Failed,    // nothing could be picked; reason says why (empty when already told)
    };
    using Done =
        std::function<void(Outcome outcome, std::int32_t colour, const std::string& reason)>;

    CommandLinePick(platform::ScreenGrabber& grabber, platform::PointerLocator* pointerLocator,
                    platform::Beep& beep);
    ~CommandLinePick() override;

    // For the Wayland wiring, which gives the eyedropper the portal's copy.
    Eyedropper& eyedropper() { return eyedropper_; }

    // Copies the screen and covers it with the overlay; done runs once: for a
    // pick inside the final pick, before the overlay closes; else from the
    // event loop.
    void start(Done done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control that keeps its text and tells no one.
    class HeldText final : public platform::TextControl {
    public:
        std::string text() const override { return text_; }
        void setText(std::string_view text) override { text_ = text; }

    private:
        std::string text_;
    };
    class HeldSwatch final : public platform::Swatch {
    public:
        void setBackColour(std::int32_t longColour) override { colour_ = longColour; }
        std::int32_t backColour() const override { return colour_; }
        void refresh() override {}

    private:
        std::int32_t colour_ = 0;
    };

    void finish(Outcome outcome, std::int32_t colour, const std::string& reason);
    void overlayShown();
    void watchRequest();

    Module1 state_;
    HeldSwatch swatch_;
    HeldText label_, red_, green_, blue_;
    Eyedropper eyedropper_;
    Done done_;
    bool finished_ = false;
    QTimer requestWatch_;
    int grabTries_ = 0;
};

} // namespace tintora::picker
