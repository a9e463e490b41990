#include "platform/desktop/x11_root_background.h"
#include "x11_probe.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace tintora::platform {
namespace {

using testing::X11Probe;

// These tests run on a private X server (see CMakeLists.txt), never on the user's.
class X11RootBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(probe.connected()) << "needs a private X display"; }

    // The root and its published pixmap show the colour everywhere.
    void expectRootShows(const std::string& code) {
        const auto shown = probe.shownAs(code);
        ASSERT_TRUE(shown);
        EXPECT_EQ(probe.rootPixel(0, 0), shown);
        EXPECT_EQ(probe.rootPixel(probe.width() - 1, probe.height() - 1), shown);
        const auto pixmap = probe.rootPixmapProperty("_XROOTPMAP_ID");
        ASSERT_TRUE(pixmap);
        EXPECT_EQ(probe.rootPixmapProperty("ESETROOT_PMAP_ID"), pixmap);
        EXPECT_EQ(probe.pixmapSize(*pixmap), std::make_pair(probe.width(), probe.height()));
        EXPECT_EQ(probe.pixmapPixel(*pixmap, probe.width() / 2, probe.height() / 2), shown);
    }

    X11Probe probe;
    X11RootBackground root;
};

TEST_F(X11RootBackgroundTest, PaintsTheRootAndPublishesItsPixmap) {
    // The long value keeps red in its low byte; out-of-range values show their
    // low three bytes, as everywhere else in the app.
    const struct {
        std::int32_t longColour;
        const char* code;
    } cases[] = {
        {0x563412, "#123456"}, {0, "#000000"},        {16777215, "#ffffff"},
        {-1, "#ffffff"},       {16777216, "#000000"}, {0x0000ff, "#ff0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        root.setBackgroundColour(c.longColour);
        expectRootShows(c.code);
    }
}

TEST_F(X11RootBackgroundTest, FreesThePixmapOfTheSetBefore) {
    root.setBackgroundColour(0x00ff00);
    const auto first = probe.rootPixmapProperty("_XROOTPMAP_ID");
    ASSERT_TRUE(first);
    ASSERT_TRUE(probe.pixmapSize(*first));

    root.setBackgroundColour(0xff0000);
    const auto second = probe.rootPixmapProperty("_XROOTPMAP_ID");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(probe.pixmapSize(*first)) << "the first pixmap is still alive";
    expectRootShows("#0000ff");
}

TEST_F(X11RootBackgroundTest, KillsNoClientWhenTheRootIsAnotherPrograms) {
    // A desktop program has published a pixmap of its own, and
    // ESETROOT_PMAP_ID is stale: its id now belongs to a live client.
    X11Probe bystander;
    X11Probe desktopProgram;
    const std::uint32_t stale = bystander.publishOwnPixmap("ESETROOT_PMAP_ID");
    const std::uint32_t theirs = desktopProgram.publishOwnPixmap("_XROOTPMAP_ID");

    root.setBackgroundColour(0x654321);
    expectRootShows("#214365");
    EXPECT_TRUE(bystander.pixmapSize(stale)) << "a live client was killed";
    EXPECT_TRUE(desktopProgram.pixmapSize(theirs)) << "the desktop program was killed";
}

TEST(X11RootBackground, IsSilentWithoutADisplay) {
    X11RootBackground nowhere(":4242");
    nowhere.setBackgroundColour(0x123456);
}

} // namespace
} // namespace tintora::platform
