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

// Places the window once, when it is first shown. The window manager's frame
// counts where it is known already; before the first show it is not, and the
// window's own area is kept whole. (A later pass when the frame arrives would
// see the place that the window manager's reparenting reports in passing.)
class StartPlacement : public QObject {
public:
    explicit StartPlacement(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            moveWholeOnScreen(window_, window_.geometry().topLeft());
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void keepWholeOnScreenAtStart(QWidget& window) {
    new StartPlacement(window);
}

} // namespace tintora::platform
