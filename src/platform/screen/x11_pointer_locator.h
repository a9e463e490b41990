#pragma once

#include "platform/api/pointer_locator.h"

#include <array>
#include <memory>

#include <QAbstractNativeEventFilter>

namespace tintora::platform {

class X11Display;

// The pointer's place on the root window, in device pixels. It watches the
// pointer events that reach the toolkit (core and XInput 2 motion and button
// events, whose root positions are whole device pixels) and answers for a
// recent event from them without asking the server; for any other it asks
// the server where the pointer is (one round trip).
class X11PointerLocator final : public PointerLocator, public QAbstractNativeEventFilter {
public:
    explicit X11PointerLocator(std::shared_ptr<X11Display> display);
    ~X11PointerLocator() override;

    std::optional<DevicePoint> devicePosition(std::uint64_t eventTime) override;
    bool moveBy(int dx, int dy) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Seen {
        std::uint32_t time = 0;
        DevicePoint place;
        bool valid = false;
    };
    void remember(std::uint32_t time, int x, int y);

    std::shared_ptr<X11Display> display_;
    int inputOpcode_ = -1;
    std::array<Seen, 16> seen_{};
    std::size_t next_ = 0;
};

} // namespace tintora::platform
