#include "picker/compositor_copy.h"
#include "platform/kwin/kwin_colour_picker.h"
#include "platform/kwin/kwin_screenshot.h"
#include "portal_copy_fixture.h"
#include "support/stand_in_kwin.h"

#include <gtest/gtest.h>

#include <QScreen>

namespace tintora::picker {
namespace {

using tintora::testing::StandInKWin;

// A colour of its own for each screen.
QRgb colourOfScreen(int index) {
    // Screen 0 gets (58, 123, 213) and screen 1 (98, 123, 173), so a picture on the wrong screen
    // shows. Red and blue both stay within a byte up to index 4.
    return qRgb(0x3A + 40 * index, 0x7B, 0xD5 - 40 * index);
}

// The eyedropper with its copy from the stand-in KWin, the portal next.
struct CompositorCopyTest : PortalCopyTest {
    std::unique_ptr<platform::KWinScreenshot> shots;
    std::unique_ptr<platform::KWinColourPicker> colourPicker;
    std::unique_ptr<CompositorCopy> compositor;
    int closedWithoutPick = 0;

    void SetUp() override {
        PortalCopyTest::SetUp();
        colourPicker = std::make_unique<platform::KWinColourPicker>(bus.connect(name), 3000);
        copy->portalPick().useColourPicker(colourPicker.get());
        boundShots(5000);
        eyedropper->setOverlayClosedHandler([this] { ++closedWithoutPick; });
    }
    // KWin's screenshot with its bound: long enough for a busy machine where
    // pictures come, short where KWin is to be silent.
    void boundShots(int boundMs) {
        // The eyedropper is pointed at the portal's copy before the old compositor goes, and the
        // compositor goes before the screenshot it was built on, so neither is left holding an
        // object that is gone.
        eyedropper->setDeferredCopy(copy.get());
        compositor.reset();
        shots = std::make_unique<platform::KWinScreenshot>(bus.connect(name), boundMs);
        compositor = std::make_unique<CompositorCopy>(*shots, *copy, PickPlace::Eyedropper);
        eyedropper->setDeferredCopy(compositor.get());
    }
    void TearDown() override {
        // Takes SetUp apart from the outside in: the users let go of the compositor and the colour
        // picker before these are destroyed, and the base fixture, whose copy and eyedropper they
        // were attached to, comes last.
        eyedropper->setOverlayClosedHandler(nullptr);
        eyedropper->setDeferredCopy(copy.get());
        compositor.reset();
        copy->portalPick().useColourPicker(nullptr);
        colourPicker.reset();
        shots.reset();
        PortalCopyTest::TearDown();
    }

    // What KWin answers with for each screen's output, each at the screen's
    // device size, and for the whole workspace at twice its native size.
    static StandInKWin::Script pictures() {
        StandInKWin::Script script;
        const std::vector<ScreenGeometry> screens = CurrentScreens();
        const QRect desktop = NativeDesktop(screens);
        QImage workspace(desktop.size() * 2, QImage::Format_RGB32);
        for (size_t index = 0; index < screens.size(); ++index) {
            const ScreenGeometry& screen = screens[index];
            QImage own(DeviceRect(screen).size(), QImage::Format_RGB32);
            own.fill(colourOfScreen(int(index)));
            // A single odd pixel in the last corner shows up a copy that is shifted or cut short,
            // which an even fill would hide.
            own.setPixel(own.width() - 1, own.height() - 1, qRgb(1, 2, 3));
            script.outputs[screen.name] = own;
            // Subtracting the desktop's corner turns a screen's place into one within the image,
            // also where screens lie left of or above the origin. A screen at (1920, 0) on a
            // desktop from (0, 0) starts at x = 3840 here.
            const QRect part(screen.native.topLeft() * 2 - desktop.topLeft() * 2,
                             screen.native.size() * 2);
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    workspace.setPixel(x, y,
                                       x == part.right() && y == part.bottom()
                                           ? qRgb(1, 2, 3)
                                           : colourOfScreen(int(index)));
        }
        script.outputs[QString()] = workspace;
        return script;
    }
    std::unique_ptr<StandInKWin> serve(StandInKWin::Script script) {
        auto kwin = std::make_unique<StandInKWin>(bus, std::move(script));
        EXPECT_TRUE(kwin->isReady());
        return kwin;
    }
    void clickAndWaitForAll() {
        eyedropper->eyedropperClicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !compositor->busy(); }, 8000));
    }
};

Form2* overlayOn(const QScreen* screen) {
    // The eyedropper hands out one overlay while each screen has its own, so they are looked for
    // among the application's windows. Hidden forms are passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form2*>(window);
            form != nullptr && form->isVisible() && form->screen() == screen)
            return form;
    return nullptr;
}

TEST_F(CompositorCopyTest, EachScreenShowsKWinsPixelsToTheLastOne) {
    const auto kwin = serve(pictures());
    clickAndWaitForAll();
    ASSERT_TRUE(eyedropper->isOverlayVisible());
    const std::vector<ScreenGeometry> screens = CurrentScreens();
    for (size_t index = 0; index < screens.size(); ++index) {
        SCOPED_TRACE(screens[index].name.toStdString());
        // Screen and geometry are paired by index, which needs CurrentScreens() to list the
        // screens in Qt's order.
        const QScreen* screen = QGuiApplication::screens().size() == 1
                                    ? QGuiApplication::primaryScreen()
                                    : QGuiApplication::screens().at(int(index));
        Form2* form = overlayOn(screen);
        ASSERT_NE(form, nullptr);
        const Picture& picture = form->Picture1().picture();
        const QSize device = DeviceRect(screens[index]).size();
        ASSERT_EQ(QSize(picture.width(), picture.height()), device);
        const QRgb own = colourOfScreen(int(index));
        EXPECT_EQ(picture.pixelLong(0, 0), longOf(qRed(own), qGreen(own), qBlue(own)));
        EXPECT_EQ(picture.pixelLong(device.width() - 1, device.height() - 1), longOf(1, 2, 3));
    }
    EXPECT_TRUE(messages.shown.empty());
    // Per output on Wayland, whose screens carry KWin's names; else the workspace.
    const QString call = kwin->calls().value(0);
    EXPECT_TRUE(QGuiApplication::platformName() == QLatin1String("wayland")
                    ? call.startsWith(QLatin1String("CaptureScreen "))
                    : call == QLatin1String("CaptureWorkspace "))
        << call.toStdString();
}

TEST_F(CompositorCopyTest, RefusedOrSilentKWinGivesWayToThePortalsCopy) {
    boundShots(300);
    for (const auto answer : {StandInKWin::Answer::Refuse, StandInKWin::Answer::Silent}) {
        StandInKWin::Script script = pictures();
        script.answer = answer;
        const auto kwin = serve(script);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(qRgb(18, 52, 86));
        const auto portal = clickOver(picture);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !compositor->busy(); }, 8000));
        ASSERT_TRUE(eyedropper->isOverlayVisible());
        EXPECT_EQ(eyedropper->overlay()->Picture1().picture().pixelLong(0, 0), longOf(18, 52, 86));
        EXPECT_TRUE(messages.shown.empty());
        // Closed here because a click on an open overlay would close it instead of starting the
        // next round.
        eyedropper->closeOverlay();
    }
}

TEST_F(CompositorCopyTest, WithNoCopyAnywhereKWinsPickerPicksAfterTheCause) {
    struct Case {
        const char* name;
        StandInKWin::Answer answer;
        QStringList portal; // empty: no portal at all
        const char* cause;
    };
    const Case cases[] = {
        {"refused, no portal", StandInKWin::Answer::Refuse, {}, "KWin did not let"},
        {"no answer, no portal", StandInKWin::Answer::Silent, {}, "in time"},
        {"refused, portal refused",
         StandInKWin::Answer::Refuse,
         {"--screenshot-response", "2", "--colour", "1,1,1"},
         "KWin did not let"},
    };
    boundShots(300);
    // The portal's screenshot is bounded too, so that a round without an answer ends well within
    // the 8000 ms of the wait.
    copy->portalPick().setScreenshotBound(300);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        messages.shown.clear();
        StandInKWin::Script script = pictures();
        script.answer = test.answer;
        // Opaque alpha, then 58, 123, 213, which the label must show as 58 + 256 * 123 + 65536 *
        // 213 = 13990714.
        script.pickedArgb = 0xFF3A7BD5u;
        const auto kwin = serve(script);
        const auto portal = test.portal.isEmpty() ? nullptr : startPortal(test.portal);
        clickAndWaitForAll();
        EXPECT_FALSE(eyedropper->isOverlayVisible());
        EXPECT_EQ(label.text(), std::to_string(longOf(0x3A, 0x7B, 0xD5)));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find(test.cause), std::string::npos)
            << messages.shown[0].text;
        // The pick must be the last call, since the screenshot is asked for first and the picker
        // follows its failure.
        EXPECT_EQ(kwin->calls().constLast(), QLatin1String("pick"));
        if (portal) {
            EXPECT_EQ(portal->log().filter(QStringLiteral("PickColor")).size(), 0)
                << "KWin's own picker, not the portal's";
        }
    }
}

TEST_F(CompositorCopyTest, EscInKWinsPickerIsACancel) {
    StandInKWin::Script script = pictures();
    script.answer = StandInKWin::Answer::Refuse;
    const auto kwin = serve(script);
    label.setText("before");
    clickAndWaitForAll();
    EXPECT_EQ(closedWithoutPick, 1);
    EXPECT_EQ(label.text(), "before");
    // The message about the failed copy still comes, as it is told before KWin's picker is used;
    // the cancel adds none of its own.
    ASSERT_EQ(messages.shown.size(), 1u);
}

} // namespace
} // namespace tintora::picker
