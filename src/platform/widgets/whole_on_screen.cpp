#include "platform/widgets/whole_on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace tintora::platform {

namespace {

// How far a span must move to lie within the room, its start first when it
// is the larger.
int shiftInto(int start, int end, int roomStart, int roomEnd) {
    int shift = 0;
    if (end > roomEnd)
        shift = roomEnd - end;
    if (start + shift < roomStart)
        shift = roomStart - start;
    return shift;
}

void moveWholeOnScreen(QWidget& window, const QPoint& storedCorner) {
    const QScreen* screen = QGuiApplication::screenAt(storedCorner);
    if (screen == nullptr)
        screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = window.geometry();
    if (const QWindow* handle = window.windowHandle())
        frame = frame.marginsAdded(handle->frameMargins());
    const QPoint shift(shiftInto(frame.left(), frame.right(), room.left(), room.right()),
                       shiftInto(frame.top(), frame.bottom(), room.top(), room.bottom()));
    if (!shift.isNull())
        window.move(window.pos() + shift);
}

// Places the window when it is shown, and once more when the window manager
// has framed it and moved it into its frame.
class StartPlacement : public QObject {
public:
    explicit StartPlacement(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Show) {
            storedCorner_ = window_.geometry().topLeft();
            moveWholeOnScreen(window_, storedCorner_);
            shown_ = true;
        } else if (shown_ && event->type() == QEvent::Move && framed()) {
            moveWholeOnScreen(window_, storedCorner_);
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    bool framed() const {
        const QWindow* handle = window_.windowHandle();
        return handle != nullptr && !handle->frameMargins().isNull();
    }

    QWidget& window_;
    QPoint storedCorner_;
    bool shown_ = false;
};

} // namespace

void keepWholeOnScreenAtStart(QWidget& window) {
    new StartPlacement(window);
}

} // namespace tintora::platform
