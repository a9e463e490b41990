/*
 * Checks XfceBackdropColour against the real settings store by running xfconf-query both to
 * prepare properties and to read them back. A test seeds a profile or leaves it empty, sets a
 * colour, then compares what the store holds. A solid colour shows up as color-style 0 and four
 * doubles in rgba1, from red to alpha. The tests cover profiles with existing workspaces, fresh
 * ones built from a list of monitor names, and calls that must write nothing.
 */
#include "platform/desktop/xfce_backdrop_colour.h"
#include "support/private_session_bus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QProcess>
#include <QStringList>

namespace tintora::platform {
namespace {

// XFCE's own settings daemon, started on demand on a private bus.
class XfceBackdropColourTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.isRunning()); }

    static std::string query(QStringList arguments) {
        // Prepending reverses the order, so the command line reads -c xfce4-desktop and then the
        // caller's arguments.
        arguments.prepend(QStringLiteral("xfce4-desktop"));
        arguments.prepend(QStringLiteral("-c"));
        QProcess process;
        process.start(QStringLiteral("xfconf-query"), arguments);
        // A timeout or a non-zero exit fails the test but does not stop it; the caller still gets
        // whatever was printed, possibly an empty string.
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toStdString();
    }
    static std::string get(const QString& property) { return query({"-p", property}); }
    // An array's items, one a line after a heading.
    static std::vector<std::string> getArray(const QString& property) {
        std::vector<std::string> items;
        // Only lines that parse as a number are kept, which drops the heading and blank lines. The
        // items stay text, so comparisons see the digits exactly as printed.
        for (const QString& line : QString::fromStdString(get(property)).split('\n')) {
            bool number = false;
            line.toDouble(&number);
            if (number) {
                items.push_back(line.trimmed().toStdString());
            }
        }
        return items;
    }

    testing::PrivateSessionBus bus{{QStringLiteral("org.xfce.Xfconf")}};
};

// Two workspaces of one monitor and one of another, so that writing to just the first workspace or
// the first monitor would be noticed.
const QString kVirtual0 = QStringLiteral("/backdrop/screen0/monitorVirtual1/workspace0");
const QString kVirtual1 = QStringLiteral("/backdrop/screen0/monitorVirtual1/workspace1");
const QString kMonitor0 = QStringLiteral("/backdrop/screen0/monitor0/workspace0");

TEST_F(XfceBackdropColourTest, SetsASolidColourOnEveryWorkspaceAndKeepsTheImages) {
    // One workspace with a red gradient, one with only an image, one of an
    // older monitor naming, and a backdrop setting that is no workspace.
    query({"-p", kVirtual0 + "/rgba1", "-n", "-t", "double", "-s", "1", "-t", "double", "-s", "0",
           "-t", "double", "-s", "0", "-t", "double", "-s", "1"});
    // Starts at 1, so the 0 expected later can only come from the colour being set.
    query({"-p", kVirtual0 + "/color-style", "-n", "-t", "int", "-s", "1"});
    query({"-p", kVirtual0 + "/image-style", "-n", "-t", "int", "-s", "5"});
    query({"-p", kVirtual0 + "/last-image", "-n", "-t", "string", "-s", "/images/day.jpg"});
    // This workspace has neither rgba1 nor color-style, so setting the colour has to create both.
    query({"-p", kVirtual1 + "/last-image", "-n", "-t", "string", "-s", "/images/night.jpg"});
    query({"-p", kMonitor0 + "/image-style", "-n", "-t", "int", "-s", "0"});
    // Lies directly under /backdrop, beside screen0, where a careless search for workspaces might
    // pick it up.
    query({"-p", "/backdrop/single-workspace-mode", "-n", "-t", "bool", "-s", "true"});

    XfceBackdropColour colour;
    colour.setBackgroundColour(0x563412);

    // Each channel is its byte divided by 255: 0x12 is 18, giving 0.070588, 0x34 is 52, giving
    // 0.203922, and 0x56 is 86, giving 0.337255. Alpha is 1.
    const std::vector<std::string> expected = {"0.070588", "0.203922", "0.337255", "1.000000"};
    for (const QString& workspace : {kVirtual0, kVirtual1, kMonitor0}) {
        SCOPED_TRACE(workspace.toStdString());
        EXPECT_EQ(getArray(workspace + "/rgba1"), expected);
        EXPECT_EQ(get(workspace + "/color-style"), "0");
    }
    EXPECT_EQ(get(kVirtual0 + "/image-style"), "5");
    EXPECT_EQ(get(kVirtual0 + "/last-image"), "/images/day.jpg");
    EXPECT_EQ(get(kVirtual1 + "/last-image"), "/images/night.jpg");
    EXPECT_EQ(get(kMonitor0 + "/image-style"), "0");
    EXPECT_EQ(get("/backdrop/single-workspace-mode"), "true");
    // No property may appear below this setting, which would mean it had been taken for a
    // workspace.
    EXPECT_EQ(query({"-l"}).find("/backdrop/single-workspace-mode/"), std::string::npos);
}

TEST_F(XfceBackdropColourTest, GivesAFreshProfileASolidColourOnEachMonitorWithoutAnImage) {
    // The callback supplies the monitor names. Two of them cannot form a property path: the slash
    // in "a/b" would add a level, and the empty name would leave "monitor" with nothing after it.
    XfceBackdropColour colour(QStringLiteral("xfconf-query"), [] {
        return QStringList{QStringLiteral("HDMI-1"), QStringLiteral("DP-2"), QStringLiteral("a/b"),
                           QString()};
    });
    ASSERT_TRUE(colour.setColourCode("#336699"));

    // 0x33, 0x66 and 0x99 are 51, 102 and 153, which divided by 255 give 0.2, 0.4 and 0.6.
    const std::vector<std::string> expected = {"0.200000", "0.400000", "0.600000", "1.000000"};
    for (const char* monitor : {"HDMI-1", "DP-2"}) {
        SCOPED_TRACE(monitor);
        const QString workspace =
            QStringLiteral("/backdrop/screen0/monitor%1/workspace0").arg(monitor);
        EXPECT_EQ(getArray(workspace + "/rgba1"), expected);
        EXPECT_EQ(get(workspace + "/color-style"), "0");
        EXPECT_EQ(get(workspace + "/image-style"), "0");
    }
    const std::string listed = query({"-l"});
    // "monitora" would come from the name "a/b" and "monitor/" from the empty one; the valid names
    // contain neither text.
    EXPECT_EQ(listed.find("monitora"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("monitor/"), std::string::npos) << listed;

    // Once settings exist they are the user's: a second colour keeps their image style.
    query({"-p", "/backdrop/screen0/monitorHDMI-1/workspace0/image-style", "-s", "5"});
    ASSERT_TRUE(colour.setColourCode("#123456"));
    EXPECT_EQ(get("/backdrop/screen0/monitorHDMI-1/workspace0/image-style"), "5");
}

TEST_F(XfceBackdropColourTest, WritesNothingForABadColourOrWithoutAnyMonitor) {
    XfceBackdropColour colour(QStringLiteral("xfconf-query"), [] { return QStringList{}; });
    EXPECT_FALSE(colour.setColourCode("#123456")) << "no workspace to write to";
    // With no settings and no monitors the call must fail without creating anything under
    // /backdrop.
    EXPECT_EQ(query({"-l"}).find("/backdrop"), std::string::npos);

    // Gives the profile a workspace that could be written to, so a bad code is the only reason
    // left for the calls below to fail.
    query({"-p", kVirtual0 + "/color-style", "-n", "-t", "int", "-s", "2"});
    // An empty code, a digit that is not hexadecimal, a code in quotes, and one trailed by what
    // looks like further command arguments.
    for (const char* bad : {"", "#12345g", "'#123456'", "#123456 -s 1"}) {
        EXPECT_FALSE(colour.setColourCode(bad)) << bad;
    }
    EXPECT_EQ(get(kVirtual0 + "/color-style"), "2");
    // rgba1 was never seeded, so finding it would mean part of a refused colour had been written.
    EXPECT_EQ(query({"-l"}).find("rgba1"), std::string::npos);
}

TEST(XfceBackdropColour, IsSilentWithoutTheProgram) {
    // The program cannot be started, so the call has to return false. No fixture is used, since no
    // settings are read.
    XfceBackdropColour colour(QStringLiteral("no-such-xfconf-query"));
    EXPECT_FALSE(colour.setColourCode("#123456"));
}

} // namespace
} // namespace tintora::platform
