#include "platform/registry/registry_names.h"
#include "support/wine_scratch.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

namespace tintora::platform {
namespace {

using registry_names::compareNames;
using registry_names::sameName;
using registry_names::utf16ToUtf8;
using testing::fixture;
using testing::ScratchPrefix;

std::string utf8(char32_t c) {
    std::u16string units;
    if (c >= 0x10000) {
        units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        units += static_cast<char16_t>(c);
    }
    return utf16ToUtf8(units);
}

TEST(WineNames, CompareAsWineDoes) {
    struct Case {
        char32_t left, right;
        bool same;
    };
    const Case cases[] = {
        // Wine joins a letter with the one it lower-cases to.
        {U'A', U'a', true},
        {0xC9, 0xE9, true},     // É é
        {0x3A3, 0x3C3, true},   // Σ σ
        {0x1C4, 0x1C6, true},   // Ǆ ǆ
        {0xFF21, 0xFF41, true}, // fullwidth A a
        {0x10A0, 0x2D00, true}, // Georgian
        {0x24B6, 0x24D0, true}, // circled A a
        // It keeps apart what the C library's table joins.
        {0x130, U'i', false},      // İ i
        {0x1E9E, 0xDF, false},     // ẞ ß
        {0x212A, U'k', false},     // Kelvin sign
        {0x2126, 0x3C9, false},    // Ohm sign, ω
        {0x212B, 0xE5, false},     // Ångström sign, å
        {0x1C5, 0x1C6, false},     // ǅ ǆ
        {0x1C5, 0x1C4, false},     // ǅ Ǆ
        {0x1C8, 0x1C9, false},     // ǈ ǉ
        {0x1CB, 0x1CC, false},     // ǋ ǌ
        {0x1F2, 0x1F3, false},     // ǲ ǳ
        {0x3F4, 0x3B8, false},     // ϴ θ
        {0x3C2, 0x3C3, false},     // final and plain sigma
        {0x10400, 0x10428, false}, // a supplementary pair: compared unit by unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameName("x" + utf8(c.left) + "y", "x" + utf8(c.right) + "y"), c.same)
            << std::hex << "U+" << static_cast<std::uint32_t>(c.left) << " U+"
            << static_cast<std::uint32_t>(c.right);
    }
    // Lower-cased code units in order: "_" comes before the letters, a prefix
    // before the longer name, and a surrogate before the units above it.
    EXPECT_LT(compareNames("_under", "aaa"), 0);
    EXPECT_LT(compareNames("BBB", "Bin"), 0);
    EXPECT_LT(compareNames("ab", "ABC"), 0);
    EXPECT_LT(compareNames(utf8(0x10000), utf8(0xE000)), 0);
    EXPECT_LT(compareNames(utf8(0x3C9), utf8(0x2126)), 0);
}

const std::string kProbe = "Software\\Tintora Case Probe\\Units";
const std::string kUsers =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";

// The keys of a block list as Wine saved them: each probe key with the code
// units whose values it holds ("u0041" for U+0041), in the file's order.
std::vector<std::vector<char16_t>> probeKeysInFileOrder(const std::string& file) {
    std::vector<std::vector<char16_t>> keys;
    const std::regex header(R"(^\[Software\\\\Tintora Case Probe\\\\Units\\\\)");
    const std::regex value(R"re(^"u([0-9a-f]{4})"=)re");
    std::istringstream lines(file);
    bool inProbe = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('[')) {
            inProbe = std::regex_search(line, header);
            if (inProbe)
                keys.emplace_back();
        } else if (std::smatch m; inProbe && std::regex_search(line, m, value)) {
            keys.back().push_back(static_cast<char16_t>(std::stoul(m[1], nullptr, 16)));
        }
    }
    return keys;
}

// The sub-keys' names as the store enumerates them (a listing would drop the
// key named by a space).
std::vector<std::string> subKeys(RegistryStore& store, const std::string& path) {
    std::vector<std::string> names;
    RegistryKey key = 0;
    EXPECT_EQ(store.openKey(registry_root::CurrentUser, path, registry_access::Read, key), 0);
    char name[2048];
    for (std::uint32_t i = 0; store.enumKey(key, i, name, sizeof name) == 0; ++i)
        names.emplace_back(name);
    store.closeKey(key);
    return names;
}

bool holdsValue(RegistryStore& store, const std::string& path, const std::string& name) {
    RegistryKey key = 0;
    if (store.openKey(registry_root::CurrentUser, path, registry_access::Read, key) != 0)
        return false;
    std::uint32_t type = 0, size = 0;
    const std::int32_t status = store.queryValue(key, name, type, nullptr, size);
    store.closeKey(key);
    return status == 0 || status == registry_status::MoreData;
}

std::string unitValueName(char16_t unit) {
    char name[8];
    std::snprintf(name, sizeof name, "u%04x", static_cast<unsigned>(unit));
    return name;
}

// Wine wrote one key for each code unit, merging those it holds as one name:
// the store finds the same keys, lists them in Wine's order, and each unit's
// name opens the key that Wine put its value in.
TEST(WineNames, KeysAsWineWroteThem) {
    ScratchPrefix scratch;
    const std::string file = fixture("case-names.user.reg");
    scratch.putUser(file);
    const auto store = scratch.store();
    const auto wineKeys = probeKeysInFileOrder(file);
    ASSERT_GT(wineKeys.size(), 1000u);

    const std::vector<std::string> listed = subKeys(*store, kProbe);
    ASSERT_EQ(listed.size(), wineKeys.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::vector<char16_t>& units = wineKeys[i];
        ASSERT_FALSE(units.empty());
        // Wine keeps the spelling first created: the lowest unit.
        EXPECT_EQ(listed[i], utf16ToUtf8(std::u16string(1, units.front()))) << i;
        for (const char16_t unit : units) {
            const std::string name = utf16ToUtf8(std::u16string(1, unit));
            EXPECT_TRUE(holdsValue(*store, kProbe + "\\" + name, unitValueName(unit)))
                << "U+" << std::hex << static_cast<unsigned>(unit);
        }
    }
}

// Writes a screen name's "FontSize" through a store of its own, as a save does.
std::int32_t writeFontSize(RegistryStore& store, const std::string& name, std::uint32_t size) {
    RegistryKey key = 0;
    if (const std::int32_t status = store.openKey(
            registry_root::CurrentUser, kUsers + "\\" + name + "\\IM", registry_access::Write, key))
        return status;
    const std::int32_t status = store.setValue(key, "FontSize", registry_type::Dword,
                                               reinterpret_cast<const std::byte*>(&size), 4);
    store.closeKey(key);
    return status;
}

// Screen names that only Wine's table tells apart are listed one by one, and
// a write through each name goes into that name's key alone.
TEST(WineNames, EachScreenNameIsItsOwnKey) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("case-names.user.reg"));
    const std::vector<std::string> names = subKeys(*scratch.store(), kUsers);
    ASSERT_EQ(names.size(), 22u);
    const std::vector<std::string> distinct = {
        "ivy",        "\u0130vy",   "stra\u00dfe", "stra\u1e9ee", "kate",     "\u212aate",
        "\u03c9mega", "\u2126mega", "\u00e5sa",    "\u212bsa",    "\u01c5ad", "\u01c6ad"};
    for (const std::string& name : distinct)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(writeFontSize(*scratch.store(), names[i], 100 + static_cast<std::uint32_t>(i)),
                  0);
    }
    const auto reader = scratch.store();
    for (std::size_t i = 0; i < names.size(); ++i) {
        RegistryKey key = 0;
        ASSERT_EQ(reader->openKey(registry_root::CurrentUser, kUsers + "\\" + names[i] + "\\IM",
                                  registry_access::Read, key),
                  0);
        std::uint32_t type = 0, data = 0, size = 4;
        EXPECT_EQ(
            reader->queryValue(key, "FontSize", type, reinterpret_cast<std::byte*>(&data), size),
            0);
        EXPECT_EQ(data, 100 + i) << names[i];
        reader->closeKey(key);
    }
}

// Wine stores a lone surrogate in a name as any other code unit: names that
// differ only there keep keys of their own, apart from U+FFFD too, listed in
// Wine's order, and a write through each goes into its own key and leaves the
// names in the file as Wine wrote them.
TEST(WineNames, LoneSurrogatesKeepNamesOfTheirOwn) {
    const std::string users =
        "Software\\\\America Online\\\\AOL Instant Messenger (TM)\\\\CurrentVersion\\\\Users\\\\";
    const char* const inFile[] = {"a\\xdc00z", "\\xd800", "\\xd801", "\\xfffd"};
    const std::u16string names[] = {u"a\xdc00z", u"\xd800", u"\xd801", u"\xfffd"};
    std::string file = fixture("aim-users.user.reg");
    file = file.substr(0, file.find("\n["));
    for (const char* name : inFile)
        file += "\n\n[" + users + name + "\\\\IM] 1797899694\n\"FontSize\"=dword:00000009";
    ScratchPrefix scratch;
    scratch.putUser(file + "\n");

    const std::vector<std::string> listed = subKeys(*scratch.store(), kUsers);
    ASSERT_EQ(listed.size(), std::size(names));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i], registry_names::nameToUtf8(names[i])) << i;
        EXPECT_EQ(writeFontSize(*scratch.store(), listed[i], 20 + static_cast<std::uint32_t>(i)),
                  0);
    }
    const std::string written = scratch.user();
    for (std::size_t i = 0; i < std::size(inFile); ++i) {
        const std::string block = "[" + users + inFile[i] + "\\\\IM]";
        const std::size_t at = written.find(block);
        ASSERT_NE(at, std::string::npos) << block;
        char value[32];
        std::snprintf(value, sizeof value, "\"FontSize\"=dword:%08x", 20 + static_cast<int>(i));
        EXPECT_EQ(written.find(value, at), written.find("\"FontSize\"", at)) << block;
    }
}

} // namespace
} // namespace tintora::platform
