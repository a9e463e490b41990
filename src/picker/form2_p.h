#pragma once

#include "picker/overlay_picture_box.h"

#include <functional>

#include <QWidget>

namespace tintora::picker {

// The eyedropper overlay: a frameless window, not in the task bar, whose one
// control shows the frozen copy of the screen and reports the pointer over it.
// README.md in this folder maps its names.
class Form2 : public QWidget {
    Q_OBJECT
public:
    // activate runs whenever the overlay becomes the active window.
    explicit Form2(std::function<void()> activate);

    OverlayPictureBox& Picture1() { return picture1_; }

    // Activation handling: shows the main window. The eyedropper also runs it
    // right after showing the overlay, because the window manager's
    // activation does not always come (no window manager, focus-stealing
    // prevention).
    void Form_Activate();

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> activate_;
    OverlayPictureBox picture1_;
};

} // namespace tintora::picker
