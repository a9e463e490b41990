#include "platform/kwin/kwin_colour_picker.h"
#include "platform/kwin/kwin_picture.h"
#include "platform/kwin/kwin_screenshot.h"
#include "support/stand_in_kwin.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace tintora::platform;
using tintora::testing::PrivateSessionBus;
using tintora::testing::StandInKWin;

namespace {

QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Steps by bytesPerLine() rather than by width, so padded rows are read correctly too. The mask
// drops the top byte, which carries no colour in RGB32, so results compare with plain 0xRRGGBB
// values.
std::uint32_t pixelAt(const CapturedPixels& pixels, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(pixels.bits() +
                                                  std::ptrdiff_t(y) * pixels.bytesPerLine())[x] &
           0xffffff;
}

// KWin's screenshot and colour picker against the stand-in on a private bus.
class KWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.isRunning());
        // Qt keeps bus connections by name, so the test's own name gives it a connection that
        // TearDown can drop again.
        name_ = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        // The clients were built on the connection, so they go before it is dropped.
        screenshot_.reset();
        picker_.reset();
        QDBusConnection::disconnectFromBus(name_);
    }

    // The caller must keep the returned object for as long as the test needs a KWin on the bus.
    std::unique_ptr<StandInKWin> serve(StandInKWin::Script script) {
        auto kwin = std::make_unique<StandInKWin>(bus_, std::move(script));
        EXPECT_TRUE(kwin->isReady());
        return kwin;
    }
    CompositorShots capture(const std::vector<std::string>& outputs, int boundMs = 3000) {
        // A second call in one test replaces the earlier client, so no state carries over between
        // captures.
        screenshot_ = std::make_unique<KWinScreenshot>(bus_.connect(name_), boundMs);
        std::optional<CompositorShots> result;
        const auto done = [&](const CompositorShots& shots) {
            result = shots;
        };
        // An empty list asks for the whole workspace in one shot.
        if (outputs.empty())
            screenshot_->captureWorkspace(done);
        else
            screenshot_->captureOutputs(outputs, done);
        // The callback writes to a local, so the wait has to outlast the client's own bound: a
        // bound of 500 ms is given 2500 ms.
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, boundMs + 2000));
        EXPECT_FALSE(screenshot_->busy());
        // Reached without a result only after the wait above has already failed the test; the
        // fallback lets the caller go on without reading an empty optional.
        return result.value_or(CompositorShots{CompositorFailure::Unreadable, {}, "no end"});
    }
    CompositorColour pick() {
        picker_ = std::make_unique<KWinColourPicker>(bus_.connect(name_), 3000);
        std::optional<CompositorColour> result;
        picker_->pick([&](const CompositorColour& colour) { result = colour; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(CompositorColour{CompositorFailure::Unreadable, false, -1, {}});
    }

    // Declared first and so destroyed last, after everything that uses the bus.
    PrivateSessionBus bus_;
    QString name_;
    std::unique_ptr<KWinScreenshot> screenshot_;
    std::unique_ptr<KWinColourPicker> picker_;
};

TEST_F(KWinTest, EachOutputComesInItsOwnSizeAndOrder) {
    // The second output is larger than a pipe holds at once, so it is read in pieces.
    QImage second = filled(640, 400, qRgb(0xD5, 0x3A, 0x7B));
    // Marks the very last pixel, so a lost tail or a shifted row shows up. The picture takes 640 *
    // 400 * 4 = 1,024,000 bytes.
    second.setPixel(639, 399, qRgb(1, 2, 3));
    const auto kwin =
        serve({StandInKWin::Answer::Picture,
               {{"Virtual-0", filled(8, 4, qRgb(0x3A, 0x7B, 0xD5))}, {"Virtual-1", second}},
               2.0,
               {}});
    const CompositorShots result = capture({"Virtual-1", "Virtual-0"});
    ASSERT_FALSE(result.failure) << result.detail;
    ASSERT_EQ(result.shots.size(), 2u);
    EXPECT_EQ(result.shots[0].output, "Virtual-1");
    EXPECT_EQ(result.shots[0].pixels->width(), 640);
    EXPECT_EQ(pixelAt(*result.shots[0].pixels, 0, 0), 0xD53A7Bu);
    EXPECT_EQ(pixelAt(*result.shots[0].pixels, 639, 399), 0x010203u);
    EXPECT_EQ(result.shots[0].scale, 2.0);
    EXPECT_EQ(result.shots[1].pixels->height(), 4);
    EXPECT_EQ(pixelAt(*result.shots[1].pixels, 7, 3), 0x3A7BD5u);
    // One call for each output, in the order asked.
    EXPECT_EQ(kwin->calls(), (QStringList{"CaptureScreen Virtual-1", "CaptureScreen Virtual-0"}));
}

TEST_F(KWinTest, WorkspaceIsOneShot) {
    const auto kwin =
        serve({StandInKWin::Answer::Picture, {{"", filled(5, 3, qRgb(9, 8, 7))}}, 1.0, {}});
    const CompositorShots result = capture({});
    ASSERT_FALSE(result.failure) << result.detail;
    ASSERT_EQ(result.shots.size(), 1u);
    EXPECT_EQ(pixelAt(*result.shots[0].pixels, 4, 2), 0x090807u);
    EXPECT_EQ(kwin->calls(), QStringList{"CaptureWorkspace "});
}

TEST_F(KWinTest, FailuresNameTheirCause) {
    struct Case {
        const char* name;
        StandInKWin::Answer answer;
        std::vector<std::string> outputs;
        CompositorFailure expected;
    };
    // Only Virtual-0 is scripted below. In the last case the first output therefore has a picture
    // and the second has none, and the whole capture must fail without handing over the first
    // shot.
    const Case cases[] = {
        {"refused", StandInKWin::Answer::Refuse, {"Virtual-0"}, CompositorFailure::Refused},
        {"locked screen", StandInKWin::Answer::Silent, {"Virtual-0"}, CompositorFailure::NoAnswer},
        {"bytes missing",
         StandInKWin::Answer::Truncated,
         {"Virtual-0"},
         CompositorFailure::Unreadable},
        {"unknown output",
         StandInKWin::Answer::Picture,
         {"Virtual-0", "HDMI-9"},
         CompositorFailure::Unreadable},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto kwin = serve({test.answer, {{"Virtual-0", filled(4, 4, 0)}}, 1.0, {}});
        // The short bound keeps the silent case quick: it ends in NoAnswer only once the bound has
        // run out.
        const CompositorShots result = capture(test.outputs, 500);
        EXPECT_EQ(result.failure, test.expected) << result.detail;
        EXPECT_TRUE(result.shots.empty());
    }
}

TEST_F(KWinTest, NoKWinOnTheBusIsNotOffered) {
    EXPECT_EQ(capture({"Virtual-0"}).failure, CompositorFailure::NotOffered);
}

TEST_F(KWinTest, ColourPickerGivesTheColourOrACancel) {
    {
        const auto kwin = serve({StandInKWin::Answer::Picture, {}, 1.0, 0xFF3A7BD5u});
        const CompositorColour colour = pick();
        EXPECT_FALSE(colour.failure) << colour.detail;
        EXPECT_FALSE(colour.cancelled);
        // The result holds red in the lowest byte and drops the alpha: 0xFF3A7BD5 gives 58 + 256 *
        // 123 + 65536 * 213 = 13990714.
        EXPECT_EQ(colour.colour, 0x3A + 256 * 0x7B + 65536 * 0xD5);
    }
    {
        // No colour in the script stands for the user's cancel, which is reported apart from a
        // failure.
        const auto kwin = serve({StandInKWin::Answer::Picture, {}, 1.0, std::nullopt});
        const CompositorColour colour = pick();
        EXPECT_FALSE(colour.failure) << colour.detail;
        EXPECT_TRUE(colour.cancelled);
    }
    EXPECT_EQ(pick().failure, CompositorFailure::NotOffered);
}

TEST(KWinPicture, DescriptionsThatDoNotFitTheBytesAreRefused) {
    // Two rows of four pixels at four bytes each: 32 bytes, which the first description below fits
    // exactly.
    const QByteArray bytes(4 * 4 * 2, '\x7f');
    // Takes QVariant throughout so that a case can also pass a value of the wrong type.
    const auto describe = [](QVariant type, QVariant width, QVariant height, QVariant stride,
                             QVariant format) {
        return QVariantMap{{"type", type},
                           {"width", width},
                           {"height", height},
                           {"stride", stride},
                           {"format", format}};
    };
    QString why;
    EXPECT_NE(pixelsFromKWinPicture(describe("raw", 4u, 2u, 16u, 5u), bytes, why), nullptr)
        << why.toStdString();
    // Against the 32 bytes, three rows of 16 would need 48, and a stride of 8 cannot hold a row of
    // 4 * 4 = 16.
    const QVariantMap bad[] = {
        describe("png", 4u, 2u, 16u, 5u),         // not raw
        describe("raw", 4u, 3u, 16u, 5u),         // more rows than bytes
        describe("raw", 4u, 2u, 8u, 5u),          // a stride shorter than a row
        describe("raw", 4u, 2u, 16u, 7u),         // RGB16: not four bytes a pixel
        describe("raw", 0u, 2u, 16u, 5u),         // empty
        describe("raw", "x", 2u, 16u, 5u),        // not a number
        describe("raw", 70000u, 1u, 280000u, 5u), // beyond any output
    };
    for (const QVariantMap& description : bad) {
        SCOPED_TRACE(QDebug::toString(description).toStdString());
        // Cleared each time, so a reason left by the previous description cannot satisfy the
        // check.
        why.clear();
        EXPECT_EQ(pixelsFromKWinPicture(description, bytes, why), nullptr);
        EXPECT_FALSE(why.isEmpty());
    }
}

} // namespace
