/*
 * Writes a background colour through GSettings and reads it back with the gsettings command line
 * program. A static object points GSettings at a temporary keyfile store before main runs, and the
 * tests rely on that having worked. One test runs once per desktop and checks that the colour and
 * the solid shading are set while the picture keys keep their values. The other feeds in bad
 * colours and bad key descriptions and checks that the stored values stay as they were.
 */
#include "platform/desktop/gsettings_background_colour.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QProcess>
#include <QStringList>

namespace tintora::platform {
namespace {

// Set up before main, before anything touches GSettings: a keyfile store in a
// fresh folder, so no test can reach the user's own settings. ctest runs each
// test in a process of its own, so each starts from the schemas' defaults.
struct PrivateSettingsStore {
    PrivateSettingsStore() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string of its
        // own. The pattern holds the real folder name afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintora-gsettings-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
        // The final 1 overwrites a value inherited from the user's environment. The gsettings
        // processes started later inherit these variables and so use the same store.
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~PrivateSettingsStore() {
        // The overload with an error code reports failure without throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Empty if the folder could not be made, which the parameterised test checks before it writes.
    std::string folder;
} const store;

// The gsettings program reads the store in a process of its own, so a value
// read back has really been written.
std::string gsettings(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toStdString();
}

// The value comes back in GVariant text form, so strings carry single quotes: a stored #123456
// reads as '#123456' with the quotes included.
std::string get(const std::string& schema, const std::string& key) {
    return gsettings(
        {QStringLiteral("get"), QString::fromStdString(schema), QString::fromStdString(key)});
}

void set(const std::string& schema, const std::string& key, const std::string& value) {
    gsettings({QStringLiteral("set"), QString::fromStdString(schema), QString::fromStdString(key),
               QString::fromStdString(value)});
}

struct DesktopCase {
    const char* name;
    // A function and not a value, so the description is fetched inside the running test and not
    // when the parameter table is built.
    GSettingsBackground (*where)();
    const char* gradient;
    // The picture settings, each set to a value that is not its default.
    std::vector<std::pair<std::string, std::string>> pictureKeys;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter. Without
// it the struct would be printed as raw bytes.
void PrintTo(const DesktopCase& desktop, std::ostream* out) {
    *out << desktop.name;
}

class GSettingsDesktop : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(GSettingsDesktop, SetsTheSolidColourAndLeavesThePictureAlone) {
    ASSERT_FALSE(store.folder.empty());
    const DesktopCase& desktop = GetParam();
    // The shading is first set to a gradient, so that finding 'solid' afterwards proves a write
    // and not a default.
    const GSettingsBackground where = desktop.where();
    set(where.schema, where.shadingKey, desktop.gradient);
    for (const auto& [key, value] : desktop.pictureKeys) {
        set(where.schema, key, value);
    }

    GSettingsBackgroundColour colour(where);
    // Red is the low byte of the long value, so 0x563412 has to be stored as #123456.
    colour.setBackgroundColour(0x563412);

    EXPECT_EQ(get(where.schema, where.colourKey), "'#123456'");
    EXPECT_EQ(get(where.schema, where.shadingKey), "'solid'");
    for (const auto& [key, value] : desktop.pictureKeys) {
        EXPECT_EQ(get(where.schema, key), value) << key;
    }
}

// The lambda at the end turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits. The keys differ by desktop: the Mate case has picture-filename where
// the others have picture-uri.
INSTANTIATE_TEST_SUITE_P(
    Desktops, GSettingsDesktop,
    ::testing::Values(DesktopCase{"Gnome",
                                  gnomeBackground,
                                  "vertical",
                                  {{"picture-uri", "'file:///usr/share/backgrounds/day.jpg'"},
                                   {"picture-uri-dark",
                                    "'file:///usr/share/backgrounds/night.jpg'"},
                                   {"picture-options", "'centered'"},
                                   {"picture-opacity", "50"}}},
                      DesktopCase{"Cinnamon",
                                  cinnamonBackground,
                                  "horizontal",
                                  {{"picture-uri", "'file:///usr/share/backgrounds/day.jpg'"},
                                   {"picture-options", "'centered'"},
                                   {"picture-opacity", "50"}}},
                      DesktopCase{"Mate",
                                  mateBackground,
                                  "vertical-gradient",
                                  {{"picture-filename", "'/usr/share/backgrounds/day.jpg'"},
                                   {"picture-options", "'centered'"},
                                   {"draw-background", "false"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GSettingsBackgroundColour, WritesNothingItCannotWriteWhole) {
    const GSettingsBackground gnome = gnomeBackground();
    set(gnome.schema, gnome.colourKey, "'#abcdef'");
    set(gnome.schema, gnome.shadingKey, "'vertical'");

    GSettingsBackgroundColour colour(gnome);
    // These are refused before the store is touched. The quoted code fails as well, because
    // setColourCode() takes the bare form.
    for (const char* bad :
         {"", "#12345", "#1234567", "#12345g", "123456", "'#123456'", "#123456'; x", "red"}) {
        EXPECT_FALSE(colour.setColourCode(bad)) << bad;
    }
    GSettingsBackground noSchema = gnome;
    noSchema.schema = "org.example.no-such-schema";
    GSettingsBackground noKey = gnome;
    noKey.colourKey = "no-such-key";
    // The colour key is valid here and only the shading value is not. Writing the colour before
    // checking the shading would leave half a change behind, which the reads at the end would
    // show.
    GSettingsBackground notAShading = gnome;
    notAShading.solidShading = "diagonal";
    // This key exists but holds a number, so a check for the key's presence alone would not be
    // enough.
    GSettingsBackground notAString = gnome;
    notAString.colourKey = "picture-opacity";
    for (const auto& where : {noSchema, noKey, notAShading, notAString}) {
        EXPECT_FALSE(GSettingsBackgroundColour(where).setColourCode("#123456"))
            << where.schema << ' ' << where.colourKey << ' ' << where.solidShading;
    }

    // One look at the end covers the whole run of refused calls, since they all had the same
    // starting values to spoil.
    EXPECT_EQ(get(gnome.schema, gnome.colourKey), "'#abcdef'");
    EXPECT_EQ(get(gnome.schema, gnome.shadingKey), "'vertical'");
}

} // namespace
} // namespace tintora::platform
