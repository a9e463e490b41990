// A hundred eyedropper cycles of a thousand pointer moves each over a real
// main window: every cycle copies the screen anew, every move is a live pick
// and the press at the end the final one. The views must describe one colour
// after every move; the sanitizer build checks the cycles for leaks.
#include "main_window/form1.h"
#include "main_window/overlay_link.h"
#include "picker/eyedropper.h"
#include "platform/dialogs/qt_text_case.h"
#include "support/recording_beep.h"
#include "support/recording_desktop_colour.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_form1_services.h"
#include "support/scripted_input_box.h"
#include "support/scripted_message_box.h"
#include "support/scripted_screen.h"
#include "support/views_agree.h"

#include <gtest/gtest.h>
#include <random>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tintora::picker {
namespace {

// The main window's "&Eyedropper" button drives the eyedropper, as in the app.
struct EyedropperLink : OverlayLink {
    explicit EyedropperLink(Eyedropper& eyedropper) : eyedropper(eyedropper) {}
    bool isOverlayVisible() const override { return eyedropper.isOverlayVisible(); }
    void closeOverlay() override { eyedropper.closeOverlay(); }
    void eyedropperClicked() override { eyedropper.eyedropperClicked(); }
    Eyedropper& eyedropper;
};

struct EyedropperSoak : ::testing::Test, ScriptedForm1Services {
    EyedropperSoak() {
        std::mt19937 random(7);
        for (int y = 0; y < screenSize.height(); ++y) {
            for (int x = 0; x < screenSize.width(); ++x)
                screen.screen->set(x, y, random() & 0xFFFFFF);
        }
        form.setOverlayLink(&link);
        form.Form_Load();
        form.show();
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        OverlayPictureBox& box = eyedropper.overlay()->Picture1();
        QMouseEvent event(type, QPointF(at), QPointF(box.mapToGlobal(at)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }

    QSize screenSize = QGuiApplication::primaryScreen()->geometry().size();
    platform::ScriptedScreen screen{screenSize.width(), screenSize.height()};
    form1 form{services()};
    Eyedropper eyedropper{
        screen, nullptr, beep,
        PickTarget{form.colourState(), form.picture1(), form.lblLong(), form.componentViews()},
        [this] {
            form.show();
            form.raise();
        }};
    EyedropperLink link{eyedropper};
};

TEST_F(EyedropperSoak, AHundredCyclesOfAThousandMovesKeepTheViewsOnOneColour) {
    auto* button = form.findChild<QAbstractButton*>(QStringLiteral("Btn_select"));
    ASSERT_NE(button, nullptr);
    std::mt19937 random(20261222);
    const auto anyPoint = [&] {
        return QPoint(static_cast<int>(random() % unsigned(screenSize.width())),
                      static_cast<int>(random() % unsigned(screenSize.height())));
    };

    for (int cycle = 0; cycle < 100; ++cycle) {
        button->click();
        ASSERT_TRUE(eyedropper.isOverlayVisible()) << "cycle " << cycle;
        for (int move = 0; move < 1000; ++move) {
            send(QEvent::MouseMove, anyPoint());
            ASSERT_EQ(viewsDisagreement(form), "") << "cycle " << cycle << ", move " << move;
        }
        send(QEvent::MouseButtonPress, anyPoint(), Qt::LeftButton);
        ASSERT_FALSE(eyedropper.isOverlayVisible()) << "cycle " << cycle;
        ASSERT_EQ(viewsDisagreement(form), "") << "cycle " << cycle << ", final pick";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(screen.grabs, 100);
    EXPECT_EQ(beep.count, 0);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace tintora::picker
