#include "picker/portal_pick.h"
#include "platform/portal/portal_screenshot.h"
#include "support/private_session_bus.h"
#include "support/scripted_message_box.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include <QTemporaryDir>
#include <QTest>

using namespace tintora;
using namespace tintora::platform;
using tintora::testing::PrivateSessionBus;
using tintora::testing::StandInPortal;

namespace {

// The eyedropper's portal path against the stand-in portal: what the overlay
// is given, what is picked and what the user is told.
class PortalPickTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.isRunning());
        name_ = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        portal_ = std::make_unique<PortalScreenshot>(bus_.connect(name_));
        // Both callbacks capture the fixture and append to its vectors, so a test can count
        // results over several uses.
        pick_ = std::make_unique<PortalPick>(
            *portal_, messages_, picker::PickPlace::Eyedropper,
            [this](const FrozenScreen& copy) { shown_.push_back(copy); },
            [this](std::int32_t colour) { picked_.push_back(colour); });
    }

    // The pick was built on a reference to the screenshot object, so it has to go first. The named
    // connection is dropped last, after the object that was given it.
    void TearDown() override {
        pick_.reset();
        portal_.reset();
        QDBusConnection::disconnectFromBus(name_);
    }

    std::unique_ptr<StandInPortal> startPortal(const QStringList& options) {
        auto portal = std::make_unique<StandInPortal>(bus_, options);
        EXPECT_TRUE(portal->isReady());
        return portal;
    }

    // Runs one use of the eyedropper until the portal has nothing more to say.
    void useEyedropper() {
        // The desktop is 4 x 2 logical pixels, which sets the scale when a test hands over a
        // larger picture.
        pick_->start(QString(), QRect(0, 0, 4, 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pick_->busy(); }, 5000));
    }

    PrivateSessionBus bus_;
    QString name_;
    ScriptedMessageBox messages_;
    std::vector<FrozenScreen> shown_;
    std::vector<std::int32_t> picked_;
    std::unique_ptr<PortalScreenshot> portal_;
    std::unique_ptr<PortalPick> pick_;
};

TEST_F(PortalPickTest, GrantedScreenshotGoesToTheOverlay) {
    QTemporaryDir dir;
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(qRgb(18, 52, 86));
    // Eight by four image pixels over a 4 x 2 desktop make two per logical pixel each way, so the
    // logical point (3.5, 1.5) lands on this last pixel, (7, 3).
    picture.setPixel(7, 3, qRgb(255, 255, 255));
    const QString file = dir.filePath("screen.png");
    ASSERT_TRUE(picture.save(file));
    const auto portal = startPortal({"--screenshot", file, "--colour", "1,1,1"});

    useEyedropper();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].longAt({1, 1}), 18 + 256 * 52 + 65536 * 86);
    EXPECT_EQ(shown_[0].longAt({3.5, 1.5}), 16777215);
    EXPECT_TRUE(picked_.empty());
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(portal->log().size(), 1) << "no PickColor after a granted screenshot";
}

TEST_F(PortalPickTest, RefusalFallsBackToPickColorAndTellsEachCauseOnce) {
    auto portal = startPortal({"--screenshot-response", "1", "--colour", "0.0706,0.2039,1"});
    for (int use = 0; use < 2; ++use) {
        useEyedropper();
        ASSERT_EQ(picked_.size(), static_cast<size_t>(use + 1));
        // The portal gives channels as fractions: 0.0706 * 255 is 18.003 and 0.2039 * 255 is
        // 51.99, so the expected 52 needs rounding where truncation would give 51.
        EXPECT_EQ(picked_.back(), 18 + 256 * 52 + 65536 * 255);
    }
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].shownTitle(), "Aim Tintora");
    EXPECT_NE(messages_.shown[0].text.find("permission"), std::string::npos);

    // A backend that fails is another cause, told in its own words.
    portal.reset();
    portal = startPortal({"--screenshot-response", "2", "--colour", "0,0,1"});
    useEyedropper();
    useEyedropper();
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_NE(messages_.shown[1].text.find("could not take"), std::string::npos)
        << messages_.shown[1].text;
    EXPECT_EQ(picked_.size(), 4u);
}

TEST_F(PortalPickTest, CancelledFallbackPicksNothing) {
    // The screenshot fails and the colour request is then cancelled. The single message expected
    // below means that the cancellation adds none of its own.
    const auto portal = startPortal({"--screenshot-response", "2", "--colour-response", "1"});
    useEyedropper();
    EXPECT_TRUE(picked_.empty());
    EXPECT_EQ(messages_.shown.size(), 1u);
}

TEST_F(PortalPickTest, NoPortalSaysSoEveryTimeAndPicksNothing) {
    useEyedropper();
    useEyedropper();
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(picked_.empty());
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0].shownTitle(), "Aim Tintora");
    EXPECT_NE(messages_.shown[0].text.find("portal"), std::string::npos);
}

} // namespace
