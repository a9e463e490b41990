#include "platform/portal/portal_colour.h"
#include "platform/portal/portal_screenshot.h"
#include "support/private_session_bus.h"

#include <gtest/gtest.h>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tintora::platform;
using tintora::testing::PrivateSessionBus;
using tintora::testing::StandInPortal;

namespace {

// The portal's 0..1 components, as a backend may send them: exactly v/255, or
// rounded to four decimals, where truncating v*255 falls one level short.
TEST(PortalColour, RoundsAndClampsEachComponent) {
    struct Case {
        double value;
        int level;
    };
    // For example, 0.2039 * 255 = 51.99 must give 52, and 0.5 * 255 = 127.5 goes up to 128. Around
    // the first step, 0.0019 gives 0.48 and so 0, while 0.002 gives 0.51 and so 1. Values outside
    // the range are clamped, and a NaN counts as 0.
    const Case cases[] = {
        {0.0, 0},   {1.0, 255},  {52.0 / 255, 52}, {0.2039, 52}, {0.0706, 18}, {0.3373, 86},
        {0.5, 128}, {0.0019, 0}, {0.002, 1},       {-0.25, 0},   {1.5, 255},   {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(portalComponentLevel(c.value), c.level) << c.value;
    EXPECT_EQ(portalColour(0.0706, 0.2039, 0.3373), QColor(18, 52, 86));
}

// A logical desktop 3 x 2 at (10, 20) shown by a 6 x 3 picture: two image
// pixels per logical pixel across, one and a half down.
FrozenScreen scaledCopy() {
    QImage image(6, 3, QImage::Format_RGB32);
    // Each pixel's colour tells its position, red for the column and green for the row: pixel (5,
    // 2) is (50, 102, 7).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(10 * x, 100 + y, 7));
    return FrozenScreen{image, QRect(10, 20, 3, 2)};
}

TEST(FrozenScreen, MapsLogicalPointsToImagePixelsPerAxis) {
    const FrozenScreen copy = scaledCopy();
    struct Case {
        QPointF logical;
        std::optional<QPoint> pixel;
    };
    // Point (12.9, 21.9) lies 2.9 across and 1.9 down: 2.9 * 2 = 5.8 and 1.9 * 1.5 = 2.85, cut
    // down to pixel (5, 2). The right and bottom edges, x = 13 and y = 22, are already outside.
    const Case cases[] = {
        {{10, 20}, QPoint(0, 0)},     {{10.5, 20.5}, QPoint(1, 0)}, {{11, 20.7}, QPoint(2, 1)},
        {{12.9, 21.9}, QPoint(5, 2)}, {{13, 20}, std::nullopt},     {{9.9, 20}, std::nullopt},
        {{10, 22}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(copy.imagePixelAt(c.logical), c.pixel) << c.logical.x() << "," << c.logical.y();
        // Red is in the lowest byte, so pixel (5, 2) gives 50 + 256 * 102 + 65536 * 7 = 484914. A
        // point outside the desktop gives -1, which no colour can equal.
        const std::int32_t expected =
            c.pixel ? 10 * c.pixel->x() + 256 * (100 + c.pixel->y()) + 65536 * 7 : -1;
        EXPECT_EQ(copy.longAt(c.logical), expected);
    }
    // A screen without a picture answers -1 as well, rather than reading from an empty image.
    EXPECT_EQ(FrozenScreen{}.longAt({0, 0}), -1);
}

// Every test below runs the client against the stand-in portal on a bus of
// its own.
class PortalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.isRunning()) << "dbus-daemon did not start";
        connectionName_ =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        client_ = std::make_unique<PortalScreenshot>(bus_.connect(connectionName_));
    }

    void TearDown() override {
        // The client goes before the connection it was built on.
        client_.reset();
        QDBusConnection::disconnectFromBus(connectionName_);
    }

    // The caller holds the portal for as long as it should be on the bus; the loops below get a
    // new one on each pass.
    std::unique_ptr<StandInPortal> startPortal(const QStringList& options) {
        auto portal = std::make_unique<StandInPortal>(bus_, options);
        EXPECT_TRUE(portal->isReady());
        return portal;
    }

    // The callback writes to a local, so the function returns only after the result has come or
    // the wait has failed the test. In the latter case the caller gets a default result.
    PortalScreenshotResult screenshot(const QRect& desktop) {
        std::optional<PortalScreenshotResult> result;
        client_->takeScreenshot(QStringLiteral("x11:1a"), desktop,
                                [&](const PortalScreenshotResult& r) {
                                    result = r;
                                    // The client must be free already while it reports, not only
                                    // after the callback has returned.
                                    EXPECT_FALSE(client_->busy()) << "still busy when reporting";
                                });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(PortalScreenshotResult{});
    }

    PortalColourResult colour() {
        std::optional<PortalColourResult> result;
        client_->pickColour(QString(), [&](const PortalColourResult& r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(PortalColourResult{});
    }

    // PNG keeps colours exactly, so the tests can compare the loaded pixels with those of
    // scaledCopy().
    QString pictureFile() {
        const QString path = dir_.filePath(QStringLiteral("screen.png"));
        EXPECT_TRUE(scaledCopy().image.save(path));
        return path;
    }

    // Declared first and so destroyed last, after the folder and the client.
    PrivateSessionBus bus_;
    QTemporaryDir dir_;
    QString connectionName_;
    std::unique_ptr<PortalScreenshot> client_;
};

TEST_F(PortalTest, ScreenshotLoadsThePictureAndMapsTheDesktop) {
    // Both the current request-path scheme (the answer comes before the reply)
    // and the older one (another path, answer after the reply).
    for (const QStringList& extra : {QStringList{}, QStringList{"--old-handles"}}) {
        const auto portal = startPortal(QStringList{"--screenshot", pictureFile()} + extra);
        const PortalScreenshotResult result = screenshot(QRect(10, 20, 3, 2));
        ASSERT_EQ(result.answer, PortalAnswer::Granted) << result.detail.toStdString();
        EXPECT_EQ(result.screen.image.size(), QSize(6, 3));
        EXPECT_EQ(result.screen.desktopGeometry, QRect(10, 20, 3, 2));
        // The same mapping as in the FrozenScreen test, now on the loaded picture: this point
        // falls on pixel (5, 2), and the next one, half a logical pixel in, on (1, 0).
        EXPECT_EQ(result.screen.longAt({12.9, 21.9}), 50 + 256 * 102 + 65536 * 7);
        EXPECT_EQ(result.screen.longAt({10.5, 20}), 10 + 256 * 100 + 65536 * 7);

        const QStringList log = portal->log();
        // Has to stop the test on failure, as log[0] is read next. It also shows that one
        // screenshot makes one call.
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("Screenshot parent_window=x11:1a")) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains(" interactive=false")) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains(" handle_token=tintora")) << log[0].toStdString();
    }
}

TEST_F(PortalTest, RefusedOrUnusableScreenshotsNameTheirCause) {
    struct Case {
        QStringList options;
        PortalAnswer answer;
        CaptureCause cause;
    };
    // Response 2 is a refused permission only where the permission store
    // says so; otherwise the backend failed (as the wlroots one does).
    const Case cases[] = {
        {{"--screenshot-response", "2"}, PortalAnswer::Refused, CaptureCause::PictureNotTaken},
        {{"--screenshot-response", "2", "--screenshot-permission", "yes"},
         PortalAnswer::Refused,
         CaptureCause::PictureNotTaken},
        {{"--screenshot-response", "2", "--screenshot-permission", "no"},
         PortalAnswer::Refused,
         CaptureCause::PermissionRefused},
        {{"--screenshot-response", "1"}, PortalAnswer::Refused, CaptureCause::PermissionRefused},
        {{"--screenshot", dir_.filePath("missing.png")},
         PortalAnswer::Failed,
         CaptureCause::PictureUnreadable},
    };
    for (const Case& c : cases) {
        const auto portal = startPortal(c.options);
        const PortalScreenshotResult result = screenshot(QRect(0, 0, 3, 2));
        EXPECT_EQ(result.answer, c.answer) << c.options.join(' ').toStdString();
        EXPECT_EQ(result.failure.cause, c.cause) << c.options.join(' ').toStdString();
        // Whatever the cause, there is no picture, and there is a detail to show.
        EXPECT_TRUE(result.screen.isNull());
        EXPECT_FALSE(result.detail.isEmpty());
    }
    // The last portal ended with the loop, so the same request now finds none.
    EXPECT_EQ(screenshot(QRect(0, 0, 3, 2)).failure.cause, CaptureCause::NoPortal);
}

// KDE's portal answers "cancelled" when the Pictures folder it saves into is
// missing: the folder is named (from user-dirs.dirs where it says), and
// never made.
TEST_F(PortalTest, CancelOnKdeWithoutPicturesNamesTheFolder) {
    // Kept for the end of the test: the changes below act on the whole process.
    const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"),
                                qgetenv("XDG_CURRENT_DESKTOP")};
    const QString home = dir_.filePath("home");
    QDir().mkpath(home + "/.config");
    qputenv("HOME", home.toUtf8());
    // Without this variable the configuration folder is .config in HOME, which is the one made
    // above.
    qunsetenv("XDG_CONFIG_HOME");
    const auto portal = startPortal({"--screenshot-response", "1"});
    struct Case {
        const char* desktop;
        const char* userDirs; // XDG_PICTURES_DIR's line, or none
        QString folder;       // named, or empty: a plain refusal
    };
    // The desktop variable is a list separated by colons, so "ubuntu:KDE" counts as KDE. The
    // second case names its folder through $HOME, which must come out expanded. GNOME gives the
    // same cancel without a Pictures folder, and there it stays a plain refusal.
    const Case cases[] = {
        {"KDE", nullptr, home + "/Pictures"},
        {"ubuntu:KDE", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder"},
        {"GNOME", nullptr, {}},
    };
    for (const Case& c : cases) {
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        QFile dirs(home + "/.config/user-dirs.dirs");
        if (c.userDirs != nullptr) {
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(c.userDirs);
            dirs.close();
        } else {
            // Removes what an earlier case wrote, so that its folder is not named again.
            dirs.remove();
        }
        const CaptureFailure failure = screenshot(QRect(0, 0, 3, 2)).failure;
        if (c.folder.isEmpty()) {
            EXPECT_EQ(failure.cause, CaptureCause::PermissionRefused) << c.desktop;
        } else {
            EXPECT_EQ(failure.cause, CaptureCause::PicturesFolderMissing) << c.desktop;
            EXPECT_EQ(failure.folder, c.folder.toStdString());
            EXPECT_FALSE(QFileInfo::exists(c.folder)) << "the folder was made";
        }
    }
    // Once the folder is there, a cancel is a refusal again.
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    // The last case left no user-dirs.dirs behind, so the default folder, Pictures, is the one
    // that counts here.
    QDir().mkpath(home + "/Pictures");
    EXPECT_EQ(screenshot(QRect(0, 0, 3, 2)).failure.cause, CaptureCause::PermissionRefused);
    qputenv("HOME", saved[0]);
    // A null value means the variable was not set at all, which differs from being set to nothing,
    // so it is unset again.
    saved[1].isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", saved[1]);
    saved[2].isNull() ? qunsetenv("XDG_CURRENT_DESKTOP") : qputenv("XDG_CURRENT_DESKTOP", saved[2]);
}

// The portal's picture file goes once it is read, and the picture stays.
TEST_F(PortalTest, ThePortalsFreshPictureFileIsRemovedOnceRead) {
    const QString shots = dir_.filePath("shots");
    QDir().mkpath(shots);
    const auto portal = startPortal({"--screenshot-of-screen", shots});
    const PortalScreenshotResult result = screenshot(QRect(0, 0, 3, 2));
    ASSERT_EQ(result.answer, PortalAnswer::Granted) << result.detail.toStdString();
    EXPECT_FALSE(result.screen.isNull());
    // An empty folder proves something only together with the checks above: a picture did arrive,
    // and its file is gone.
    EXPECT_TRUE(QDir(shots).isEmpty()) << QDir(shots).entryList().join(' ').toStdString();
}

TEST_F(PortalTest, NoPortalOnTheBusIsAbsent) {
    EXPECT_EQ(screenshot(QRect(0, 0, 3, 2)).answer, PortalAnswer::Absent);
    EXPECT_EQ(colour().answer, PortalAnswer::Absent);
}

TEST_F(PortalTest, NoBusAtAllIsAbsent) {
    // Outlives the client below, whose callback writes to it.
    std::optional<PortalAnswer> answer;
    {
        // No socket exists at this path, so the client starts with a connection that was never
        // made.
        PortalScreenshot offline(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("offline")));
        offline.pickColour({}, [&](const PortalColourResult& r) { answer = r.answer; });
        // Even a failure known at once must come later, from the event loop, so that a caller is
        // not called back before pickColour() has returned.
        EXPECT_FALSE(answer.has_value()) << "reported from inside the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 2000));
    }
    // The client ended with its block, so its connection can be dropped now.
    QDBusConnection::disconnectFromBus(QStringLiteral("offline"));
    EXPECT_EQ(*answer, PortalAnswer::Absent);
}

TEST_F(PortalTest, PickColorRoundsThePortalsColour) {
    const auto portal = startPortal({"--colour", "0.0706,0.2039,0.3373"});
    const PortalColourResult result = colour();
    ASSERT_EQ(result.answer, PortalAnswer::Granted);
    EXPECT_EQ(result.colour, QColor(18, 52, 86));
    ASSERT_EQ(portal->log().size(), 1);
    EXPECT_TRUE(portal->log()[0].startsWith("PickColor ")) << portal->log()[0].toStdString();
}

TEST_F(PortalTest, PickColorCancelledIsRefused) {
    const auto portal = startPortal({"--colour-response", "1"});
    const PortalColourResult result = colour();
    EXPECT_EQ(result.answer, PortalAnswer::Refused);
    // A refusal leaves the colour invalid, so it cannot be taken for a picked black.
    EXPECT_FALSE(result.colour.isValid());
}

TEST_F(PortalTest, CancelClosesTheRequestAndReportsNothing) {
    // The portal takes the request but leaves it open, so there is something to cancel.
    const auto portal = startPortal({"--hold"});
    bool reported = false;
    client_->takeScreenshot({}, QRect(0, 0, 3, 2),
                            [&](const PortalScreenshotResult&) { reported = true; });
    // Waits until the request has reached the portal; cancelling earlier would test another case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal->log().size() == 1; }, 5000));
    EXPECT_TRUE(client_->busy());
    client_->cancel();
    // The client is free at once, without waiting for the portal to handle the Close.
    EXPECT_FALSE(client_->busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal->log().size() == 2; }, 5000));
    EXPECT_TRUE(portal->log()[1].startsWith("Close /org/freedesktop/portal/desktop/request/"))
        << portal->log()[1].toStdString();
    // Keeps the event loop running a little longer, so that a late report would still be caught.
    QTest::qWait(50);
    EXPECT_FALSE(reported);
}

} // namespace
