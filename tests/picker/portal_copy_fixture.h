#pragma once

#include "picker/eyedropper.h"
#include "picker/portal_copy.h"
#include "platform/portal/portal_screenshot.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_box.h"
#include "platform/widgets/text_box.h"
#include "support/private_session_bus.h"
#include "support/recording_beep.h"
#include "support/scripted_message_box.h"
#include "support/scripted_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace tintora::picker {

using tintora::testing::PrivateSessionBus;
using tintora::testing::StandInPortal;

// Red sits in the lowest byte: longOf(0x12, 0x34, 0x56) is 18 + 13312 + 5636096 = 5649426.
constexpr std::int32_t longOf(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// The eyedropper of a Wayland session on real widgets: the frozen copy comes
// from the stand-in portal on a private bus, the X11 grabber is never asked.
struct PortalCopyTest : ::testing::Test {
    PrivateSessionBus bus;
    // The running test's name serves as the connection name, which keeps the connections of
    // different tests apart.
    QString name =
        QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::ScriptedScreen screen{8, 8, 0x000000};
    platform::RecordingBeep beep;
    platform::ScriptedMessageBox messages;
    Module1 state;
    platform::PictureBox swatch;
    platform::Label label;
    platform::TextBox red, green, blue;
    std::unique_ptr<platform::PortalScreenshot> portal;
    std::unique_ptr<PortalCopy> copy;
    std::unique_ptr<Eyedropper> eyedropper;
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(bus.isRunning());
        portal = std::make_unique<platform::PortalScreenshot>(bus.connect(name));
        copy = std::make_unique<PortalCopy>(*portal, messages, PickPlace::Eyedropper,
                                            [] { return QString(); });
        eyedropper = std::make_unique<Eyedropper>(
            screen, nullptr, beep,
            PickTarget{state, swatch, label, ComponentViews{swatch, red, green, blue}}, [] {});
        eyedropper->setDeferredCopy(copy.get());
    }
    void TearDown() override {
        // Reverse order of SetUp: the eyedropper holds a plain pointer to the copy, and the copy
        // was built on the portal. This also runs when SetUp stopped at its first check, where the
        // pointers are still null and resetting them does nothing.
        eyedropper.reset();
        copy.reset();
        portal.reset();
        QDBusConnection::disconnectFromBus(name);
    }

    std::unique_ptr<StandInPortal> startPortal(const QStringList& options) {
        auto stand_in = std::make_unique<StandInPortal>(bus, options);
        EXPECT_TRUE(stand_in->isReady());
        return stand_in;
    }
    void clickAndWait() {
        eyedropper->eyedropperClicked();
        // Waiting runs the event loop, so the portal's answer can arrive. After five seconds the
        // test is marked failed but carries on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !copy->busy(); }, 5000));
    }
    // The eyedropper clicked with a portal that hands back this picture (the
    // portal lives as long as the result).
    std::unique_ptr<StandInPortal> clickOver(const QImage& picture) {
        // PNG is lossless, so tests can compare colours exactly. A second call in the same test
        // overwrites the file.
        const QString file = dir.filePath("screen.png");
        EXPECT_TRUE(picture.save(file));
        // The portal has to be up before the click that asks it for a picture.
        auto stand_in = startPortal({"--screenshot", file});
        clickAndWait();
        return stand_in;
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        // A missing overlay ends only this helper; the calling test continues, marked as failed.
        ASSERT_NE(eyedropper->overlay(), nullptr);
        sendTo(eyedropper->overlay()->Picture1(), type, at, button);
    }
    static void sendTo(OverlayPictureBox& box, QEvent::Type type, QPointF at,
                       Qt::MouseButton button = Qt::NoButton) {
        QMouseEvent event(type, at, box.mapToGlobal(at), button, button, Qt::NoModifier);
        // Delivery is synchronous, so the caller can check the outcome at once, and the event may
        // live on the stack.
        QApplication::sendEvent(&box, &event);
    }
};

} // namespace tintora::picker
