#pragma once

#include <functional>

#include <QObject>

class QKeyEvent;

namespace tintora::picker {

// The keys of the eyedropper while its overlay is up, taken before any
// control of the program sees them, whichever has the keyboard focus: the
// arrows (one device pixel, with Shift ten), Return or Enter (the final pick)
// and Esc (closing without a pick); and + and - (the keypad's too), which zoom
// the loupe in and out, unless a text box has the focus, where they are
// typed. Every other key, and these keys with other modifiers, go where they
// would go without the overlay. It listens only while it is on.
class EyedropperKeys final : public QObject {
public:
    struct Handlers {
        std::function<void(int dx, int dy)> move;
        std::function<void()> pick;
        std::function<void()> cancel;
        std::function<void(int steps)> zoom;
    };

    explicit EyedropperKeys(Handlers handlers);
    ~EyedropperKeys() override;
    EyedropperKeys(const EyedropperKeys&) = delete;
    EyedropperKeys& operator=(const EyedropperKeys&) = delete;

    // On while the overlay is up. Safe inside a handler.
    void setOn(bool on);
    bool isOn() const { return on_; }

    // The steps of the arrows, in device pixels (those of the arrow pairs).
    static constexpr int kStep = 1;
    static constexpr int kShiftStep = 10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Action { None, Move, Pick, Cancel, Zoom };
    struct Meaning {
        Action action = Action::None;
        int dx = 0;
        int dy = 0;
    };
    static Meaning meaningOf(const QKeyEvent& key);

    Handlers handlers_;
    bool on_ = false;
};

} // namespace tintora::picker
