/*
 * Checks how stored values become the look of the preview and how the two saves turn that look
 * back into stored values. Load tests put value lines into the fixture before open(), which writes
 * the file and builds the window, and then select a name and compare the preview. Save tests
 * change the preview directly, call a click handler and read the file through a separate store, so
 * they see what is on disk rather than what the window remembers. The scripted message box records
 * whether a save complained.
 */
#include "messenger_fixture.h"

namespace tintora::testing {
namespace {

// The look expected of the preview. Colours keep red in the lowest byte, so 0x0000FF is pure red.
struct Look {
    std::int32_t back;
    std::int32_t fore;
    std::string name;
    double size;
    bool bold;
    bool italic;
};

void expectLook(const PreviewBox& preview, const Look& look) {
    EXPECT_EQ(preview.backColour(), look.back);
    EXPECT_EQ(preview.foreColour(), look.fore);
    EXPECT_EQ(preview.fontName(), look.name);
    EXPECT_EQ(preview.fontSize(), look.size);
    EXPECT_EQ(preview.fontBold(), look.bold);
    EXPECT_EQ(preview.fontItalic(), look.italic);
}

// 16777215 is 0xFFFFFF, so the defaults are black on white in plain 12 point type.
const Look kDefaults{16777215, 0, "Times New Roman", 12, false, false};

using LoadTest = MessengerTest;

TEST_F(LoadTest, BuildUserKeyPathKeepsTheNameAsItIs) {
    // The spaces around the name must survive, since a trimmed name would point to a different
    // key.
    EXPECT_EQ(BuildUserKeyPath(" Bob "), "HKEY_CURRENT_USER\\Software\\America Online\\AOL Instant "
                                         "Messenger (TM)\\CurrentVersion\\Users\\ Bob \\IM");
}

TEST_F(LoadTest, ShowsTheStoredSettingsOfTheSelectedName) {
    putSettings("alice", 0xC0FFEE, 0x800000, "Arial", 10, 1);
    open();
    select("alice");
    // Style 1 means italic without bold, hence false and then true at the end.
    expectLook(preview(), {0xC0FFEE, 0x800000, "Arial", 10, false, true});
    // The path was split on the first read and the root remembered.
    EXPECT_EQ(window->UserKeyPath, imKeyPath("alice"));
}

TEST_F(LoadTest, MissingKeyEmptyNameAndMissingValuesGiveTheDefaults) {
    putSettings("alice", 0xC0FFEE, 0x800000, "Arial", 10, 3);
    createKey(std::string(kUsersKeyPath) + "\\nokey");
    createKey(imKeyPath("empty"));
    open();
    // The load with nothing selected reads below an empty screen name.
    expectLook(preview(), kDefaults);
    // The empty name leaves nothing between two separators, so the path ends in two backslashes
    // and "IM".
    EXPECT_EQ(window->UserKeyPath, std::string(kUsersKeyPath) + "\\\\IM");

    for (const char* name : {"nokey", "empty"}) {
        // Going through alice first fills the preview with Arial 10 in bold italic, so the
        // defaults seen afterwards were set anew and are not left over.
        select("alice");
        select(name);
        expectLook(preview(), kDefaults);
    }
}

TEST_F(LoadTest, SizesOutsideEightToThirtySixLoadAsTwelve) {
    // Both limits, 8 and 36, are inside the range. The -8 goes into the file as dword fffffff8 and
    // falls back to 12 like 7 and 37 do.
    const std::pair<std::int32_t, double> cases[] = {{7, 12},  {8, 8},   {36, 36},
                                                     {37, 12}, {-8, 12}, {20, 20}};
    for (const auto& [stored, shown] : cases)
        putDword("size " + std::to_string(stored), kFontSizeValue,
                 static_cast<std::uint32_t>(stored));
    open();
    for (const auto& [stored, shown] : cases) {
        select("size " + std::to_string(stored));
        EXPECT_EQ(preview().fontSize(), shown) << stored;
    }
}

TEST_F(LoadTest, OnlyStylesOneToThreeSetBoldOrItalic) {
    struct Case {
        std::uint32_t style;
        bool bold, italic;
    };
    // Not bits: 5, 6 and 7 are plain.
    const Case cases[] = {{0, false, false}, {1, false, true},  {2, true, false},
                          {3, true, true},   {4, false, false}, {5, false, false},
                          {6, false, false}, {7, false, false}};
    for (const Case& c : cases)
        putDword("style " + std::to_string(c.style), kFontStyleValue, c.style);
    open();
    for (const Case& c : cases) {
        select("style 3"); // starts from bold italic each time
        select("style " + std::to_string(c.style));
        EXPECT_EQ(preview().fontBold(), c.bold) << c.style;
        EXPECT_EQ(preview().fontItalic(), c.italic) << c.style;
    }
}

TEST_F(LoadTest, FontFaceWithNoDataLoadsTheDefaultNameAndGoesOn) {
    putSettings("bob", 0x112233, 0x445566, "Arial", 20, 3);
    // No bytes at all, and spaces without a NUL: the read raises its error.
    const std::pair<const char*, const char*> faces[] = {
        {"broken", "\"FontFace\"=hex(1):"}, {"spaces", "\"FontFace\"=hex(1):20,00,20,00"}};
    for (const auto& [name, face] : faces) {
        putDword(name, kWindowColorValue, 0x0000FF);
        putDword(name, kFontColorValue, 0x00FF00);
        putLine(name, face);
    }
    // Sizes 9 and 30 and styles 2 and 1 differ from bob's 20 and 3 and from the defaults, so the
    // checks prove that both were read although the face could not be.
    putDword("broken", kFontSizeValue, 9);
    putDword("broken", kFontStyleValue, 2);
    putDword("spaces", kFontSizeValue, 30);
    putDword("spaces", kFontStyleValue, 1);
    open();
    select("bob");
    select("broken");
    expectLook(preview(), {0x0000FF, 0x00FF00, "Times New Roman", 9, true, false});
    select("bob");
    select("spaces");
    expectLook(preview(), {0x0000FF, 0x00FF00, "Times New Roman", 30, false, true});
}

TEST_F(LoadTest, ColoursOutsideTheColourRangeAreKeptAndShowTheirLowBytes) {
    putSettings("odd", 0xFF0000FF, 0x01000080, "Arial", 12, 0);
    open();
    select("odd");
    // The literal does not fit a signed 32-bit number; the cast keeps its bits and gives
    // -16776961.
    EXPECT_EQ(preview().backColour(), static_cast<std::int32_t>(0xFF0000FF));
    EXPECT_EQ(preview().foreColour(), 0x01000080);
    // The top byte is ignored for painting: 0xFF0000FF shows as red FF, green 0, blue 0.
    EXPECT_EQ(preview().palette().color(QPalette::Base), QColor(0xFF, 0, 0));
    EXPECT_EQ(preview().palette().color(QPalette::Text), QColor(0x80, 0, 0));
    // The rest of the loading went on.
    EXPECT_EQ(preview().fontName(), "Arial");
    // A save without changes writes the numbers back as they were.
    window->cmdSave_Click();
    EXPECT_EQ(storedDword("odd", kWindowColorValue), static_cast<std::int32_t>(0xFF0000FF));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(RoundedFontSize, RoundsHalvesToTheEvenNeighbour) {
    // 10.5 goes down to 10 and 11.5 up to 12, each to the even side, and -2.5 becomes -2. A value
    // too large for 32 bits, such as 1e12, stops at INT32_MAX.
    const std::pair<double, std::int32_t> cases[] = {
        {10.5, 10}, {11.5, 12}, {14.25, 14}, {14.75, 15}, {8, 8}, {-2.5, -2}, {1e12, INT32_MAX}};
    for (const auto& [points, stored] : cases)
        EXPECT_EQ(RoundedFontSize(points), stored) << points;
}

using SaveTest = MessengerTest;

TEST_F(SaveTest, FontSaveStoresRoundedSizeStyleAndNameAndLeavesTheColours) {
    putSettings("alice", 0xC0FFEE, 0x800000, "Arial", 10, 0);
    open();
    select("alice");
    struct Case {
        double size;
        bool bold, italic;
        std::int32_t storedSize, storedStyle;
    };
    // The stored style is 1 for italic, 2 for bold and 3 for both. Size 40 is written as it is;
    // the range of 8 to 36 belongs to loading.
    const Case cases[] = {{10.5, false, false, 10, 0},
                          {11.5, false, true, 12, 1},
                          {14.25, true, false, 14, 2},
                          {40, true, true, 40, 3}};
    for (const Case& c : cases) {
        preview().setFontName("Liberation Serif");
        preview().setFontSize(c.size);
        preview().setFontBold(c.bold);
        preview().setFontItalic(c.italic);
        preview().setBackColour(0x010203); // not saved by the font save
        window->Command1_Click();
        EXPECT_EQ(storedDword("alice", kFontSizeValue), c.storedSize) << c.size;
        EXPECT_EQ(storedDword("alice", kFontStyleValue), c.storedStyle) << c.size;
    }
    // The stored data includes the closing NUL: 16 letters and spaces plus one byte make 17. The
    // explicit length keeps that NUL in the expected string.
    EXPECT_EQ(storedString("alice", kFontFaceValue), std::string("Liberation Serif\0", 17));
    EXPECT_EQ(storedDword("alice", kWindowColorValue), 0xC0FFEE);
    EXPECT_EQ(storedDword("alice", kFontColorValue), 0x800000);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SaveTest, ColourSaveStoresBothColoursAndLeavesTheFont) {
    putSettings("alice", 0xC0FFEE, 0x800000, "Arial", 10, 1);
    open();
    select("alice");
    preview().setBackColour(0x123456);
    preview().setForeColour(0x654321);
    // Size and name change in the preview only; the checks below expect the file to keep 10 and
    // Arial.
    preview().setFontSize(30);
    preview().setFontName("Other");
    window->cmdSave_Click();
    EXPECT_EQ(storedDword("alice", kWindowColorValue), 0x123456);
    EXPECT_EQ(storedDword("alice", kFontColorValue), 0x654321);
    EXPECT_EQ(storedDword("alice", kFontSizeValue), 10);
    EXPECT_EQ(storedString("alice", kFontFaceValue), std::string("Arial\0", 6));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SaveTest, SavesIntoAMissingKeyCreateNothingAndSaySo) {
    createKey(std::string(kUsersKeyPath) + "\\nokey");
    open();
    // Nothing selected: the empty screen name.
    window->cmdSave_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].shownTitle(), "Aim Tintora");
    EXPECT_EQ(messages.shown[0].text,
              "These settings were not saved: background color, text color.\n\n"
              "No screen name is selected.");

    select("nokey");
    window->Command1_Click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(
        messages.shown[1].text,
        "These settings of \"nokey\" were not saved: font size, bold and italic, font name.\n\n"
        "The messenger has no \"IM\" settings key for this screen name, and Chromaset "
        "does not create one.");
    // storedValue gives nothing when the key cannot be opened, so a key made with this value in it
    // would show up here.
    EXPECT_FALSE(storedValue("nokey", kFontSizeValue));
    EXPECT_FALSE(storedValue("", kWindowColorValue));
    // The failed saves must not leave a key handle open in the window's store.
    EXPECT_EQ(store->openKeyCount(), 0u);
}

} // namespace
} // namespace tintora::testing
