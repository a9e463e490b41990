/*
 * Pins down how RegistryEditor turns a textual key path into a root and a subkey, and how it reads
 * and writes values through a store held in memory. Each test seeds the store directly, calls the
 * editor, then checks the result, the rewritten path, RootKey and RegStatus. Path and RootKey
 * carry over from call to call, so the order of calls within a test matters. Many tests end by
 * checking that no key is left open.
 */
#include "platform/registry/memory_registry_store.h"
#include "registry/registry_editor.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

using platform::MemoryRegistryStore;
namespace root = platform::registry_root;
namespace status = platform::registry_status;

const std::string kUsers =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";
const std::string kFullUsers = "HKEY_CURRENT_USER\\" + kUsers;

// Adds no terminating NUL, unlike platform::stringValueBytes, so tests can store string values
// that lack one.
std::vector<std::byte> bytesOf(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

// The editor works on the store declared before it. Members are built in declaration order, so the
// store has to stay first.
class RegistryEditorTest : public ::testing::Test {
protected:
    MemoryRegistryStore store;
    RegistryEditor editor{store};
};

// 0 means no match. Abbreviations, other case and even one trailing space fail, since the name is
// compared whole.
TEST(ResolveRootKey, MatchesTheLongNamesExactlyWithCase) {
    EXPECT_EQ(RegistryEditor::ResolveRootKey("HKEY_CLASSES_ROOT"), root::ClassesRoot);
    EXPECT_EQ(RegistryEditor::ResolveRootKey("HKEY_CURRENT_USER"), root::CurrentUser);
    EXPECT_EQ(RegistryEditor::ResolveRootKey("HKEY_PERFORMANCE_DATA"), root::PerformanceData);
    EXPECT_EQ(RegistryEditor::ResolveRootKey("HKEY_DYN_DATA"), root::DynData);
    EXPECT_EQ(RegistryEditor::ResolveRootKey("hkey_current_user"), 0u);
    EXPECT_EQ(RegistryEditor::ResolveRootKey("HKEY_CURRENT_USER "), 0u);
    EXPECT_EQ(RegistryEditor::ResolveRootKey("HKCU"), 0u);
}

TEST(SplitKeyPath, CutsTheRootOffOrLeavesPathAndRootAlone) {
    struct Case {
        std::string path;
        platform::RegistryKey rootIn;
        std::string expectedPath;
        platform::RegistryKey expectedRoot;
    };
    // Three outcomes are covered. A path that starts with exactly "HKEY_" loses everything up to
    // the first backslash, and the root becomes whatever that name resolves to, 0 if unknown. A
    // path without that prefix leaves both arguments as they were. So does one that ends in a
    // backslash, even when its root name is valid.
    const Case cases[] = {
        {kFullUsers, 0, kUsers, root::CurrentUser},
        {"HKEY_LOCAL_MACHINE\\A\\B", root::CurrentUser, "A\\B", root::LocalMachine},
        {"HKEY_CURRENT_USER", 0, "", root::CurrentUser},
        {"hkey_current_user\\Software", root::CurrentUser, "hkey_current_user\\Software",
         root::CurrentUser},
        {"HKEY_current_user\\Software", root::CurrentUser, "Software", 0},
        {"HKEY_NOSUCH", root::LocalMachine, "", 0},
        {kUsers, root::CurrentUser, kUsers, root::CurrentUser},
        {"HKEY_CURRENT_USER\\Software\\", 0, "HKEY_CURRENT_USER\\Software\\", 0},
        {"HKEY", root::Users, "HKEY", root::Users},
        {"", root::Users, "", root::Users},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        platform::RegistryKey key = c.rootIn;
        RegistryEditor::SplitKeyPath(path, key);
        EXPECT_EQ(path, c.expectedPath) << c.path;
        EXPECT_EQ(key, c.expectedRoot) << c.path;
    }
}

// The same subkey exists under two roots with different numbers, 7 and 9, so the value read tells
// which root was used.
TEST_F(RegistryEditorTest, FirstReadRewritesThePathAndLaterReadsUseTheRememberedRoot) {
    store.putDword(root::CurrentUser, kUsers, "Count", 7);
    store.putDword(root::LocalMachine, kUsers, "Count", 9);
    std::string path = kFullUsers;
    EXPECT_EQ(editor.ReadDwordValue(path, "Count"), RegistryReadResult(7));
    EXPECT_EQ(path, kUsers);
    EXPECT_EQ(editor.RootKey, root::CurrentUser);
    // The path no longer names a root here, so 7 can come only through the remembered RootKey.
    EXPECT_EQ(editor.ReadDwordValue(path, "Count"), RegistryReadResult(7));
    EXPECT_EQ(path, kUsers);

    // A full path written into the variable again is split afresh.
    path = "HKEY_LOCAL_MACHINE\\" + kUsers;
    EXPECT_EQ(editor.ReadDwordValue(path, "Count"), RegistryReadResult(9));
    EXPECT_EQ(editor.RootKey, root::LocalMachine);
    EXPECT_EQ(store.openKeyCount(), 0u);
}

// An unresolved root is reported as an empty result (monostate), not as "Error", and writes are
// dropped silently. A fresh editor is used for each path because a root remembered from an earlier
// one would make a bare subkey path work.
TEST_F(RegistryEditorTest, WithoutAKnownRootNothingIsReadOrWritten) {
    store.putDword(root::CurrentUser, kUsers, "Count", 7);
    for (const std::string& original :
         {kUsers, kFullUsers + "\\", std::string("hkey_current_user\\") + kUsers}) {
        RegistryEditor fresh{store};
        std::string path = original;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(fresh.ReadDwordValue(path, "Count")))
            << original;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(fresh.ReadStringValue(path, "Count")));
        fresh.WriteDwordValue(path, "Count", 1);
        fresh.WriteStringValue(path, "Count", "x");
        EXPECT_EQ(fresh.RootKey, 0u);
        // Four bytes with 7 in the lowest show that neither write got through: the number would
        // have left 1 there, and "x" with its NUL would have changed the size.
        EXPECT_EQ(store.storedValue(root::CurrentUser, kUsers, "Count")->data.size(), 4u);
        EXPECT_EQ(
            std::to_integer<int>(store.storedValue(root::CurrentUser, kUsers, "Count")->data[0]),
            7);
    }
    // A root name in lower case after "HKEY_" still loses its root part, and
    // the root remembered before is gone.
    editor.RootKey = root::CurrentUser;
    std::string lower = "HKEY_current_user\\" + kUsers;
    // Count still exists under CurrentUser, so a fallback to the earlier root would have returned
    // 7 instead of an empty result.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(editor.ReadDwordValue(lower, "Count")));
    EXPECT_EQ(lower, kUsers);
    EXPECT_EQ(editor.RootKey, 0u);
}

// An empty subkey path is valid once a root is known: the read cuts the path down to "", and the
// write that follows reaches the root itself through RootKey.
TEST_F(RegistryEditorTest, TheRootNameAloneAddressesTheRootsOwnValues) {
    store.putString(platform::registry_root::CurrentUser, "", "Top", "root value");
    std::string path = "HKEY_CURRENT_USER";
    EXPECT_EQ(editor.ReadStringValue(path, "Top"), RegistryReadResult(std::string("root value")));
    EXPECT_EQ(path, "");
    editor.WriteDwordValue(path, "Set", 3);
    EXPECT_EQ(editor.RegStatus, 0);
    EXPECT_TRUE(store.storedValue(root::CurrentUser, "", "Set").has_value());
}

TEST_F(RegistryEditorTest, MissingKeyOrValueReadsAsErrorAndClosesTheKey) {
    store.putDword(root::CurrentUser, "Software\\Present", "Here", 1);
    std::string missingKey = "HKEY_CURRENT_USER\\Software\\Absent";
    EXPECT_TRUE(IsErrorResult(editor.ReadDwordValue(missingKey, "Here")));
    // No key was opened, so there is no close to replace the status of the failed open. The
    // missing value further down behaves differently.
    EXPECT_EQ(editor.RegStatus, status::NotFound);
    EXPECT_TRUE(IsErrorResult(editor.ReadStringValue(missingKey, "Here")));

    std::string present = "HKEY_CURRENT_USER\\Software\\Present";
    EXPECT_TRUE(IsErrorResult(editor.ReadDwordValue(present, "Gone")));
    EXPECT_TRUE(IsErrorResult(editor.ReadStringValue(present, "Gone")));
    // The close after the failed query overwrites its status.
    EXPECT_EQ(editor.RegStatus, 0);
    EXPECT_EQ(store.openKeyCount(), 0u);

    // "Error" is a text; the empty result of an unknown root is not it.
    EXPECT_FALSE(IsErrorResult(RegistryReadResult{}));
    EXPECT_FALSE(IsErrorResult(RegistryReadResult(0)));
    EXPECT_FALSE(IsErrorResult(RegistryReadResult(std::string("error"))));
}

// The reads below depend on their order, because the four-byte buffer keeps its content between
// calls. "All" fills it with FF bytes, and the later results are laid over them.
TEST_F(RegistryEditorTest, DwordReadsTakeTheFirstFourBytesLowestFirst) {
    const std::string key = "Software\\Dw";
    store.putDword(root::CurrentUser, key, "All", 0xFFFFFFFF);
    store.putValue(root::CurrentUser, key, "Two", platform::registry_type::Binary,
                   {std::byte{0x34}, std::byte{0x12}});
    store.putValue(root::CurrentUser, key, "Five", platform::registry_type::Binary,
                   std::vector<std::byte>(5, std::byte{1}));
    store.putString(root::CurrentUser, key, "Text", "7");
    std::string path = "HKEY_CURRENT_USER\\" + key;

    EXPECT_EQ(editor.ReadDwordValue(path, "All"), RegistryReadResult(-1));
    // Shorter data replaces only the low bytes of what the last read left.
    EXPECT_EQ(editor.ReadDwordValue(path, "Two"), RegistryReadResult(std::int32_t(0xFFFF1234)));
    // Five bytes do not fit into four, so the read fails, yet RegStatus is 0 because the close
    // succeeded after it.
    EXPECT_TRUE(IsErrorResult(editor.ReadDwordValue(path, "Five")));
    EXPECT_EQ(editor.RegStatus, 0);
    // The text "7" is stored as the bytes 37 00, which replace only the low half. The FFFF above
    // it comes from the "All" read and has survived the failed read of "Five" as well.
    EXPECT_EQ(editor.ReadDwordValue(path, "Text"), RegistryReadResult(std::int32_t(0xFFFF0037)));
}

TEST_F(RegistryEditorTest, StringReadsTrimSpacesAndDropTheNul) {
    struct Case {
        std::string stored;
        RegistryReadResult expected;
    };
    // The longest text that can be read is 254 bytes, 255 with its NUL; one byte more reads as
    // "Error".
    const std::string fits(254, 'x');
    // 127 two-byte characters also make 254 bytes, which shows that the limit counts bytes and not
    // characters.
    const std::string utf8Fits = [] {
        std::string s;
        for (int i = 0; i < 127; ++i) {
            s += "\xC3\xA9";
        }
        return s;
    }();
    // Leading spaces go but trailing ones stay, since in the stored data the NUL comes after them.
    // Only the space character counts, so a leading tab is kept.
    const Case cases[] = {
        {"Times New Roman", std::string("Times New Roman")},
        {"  Times New Roman", std::string("Times New Roman")},
        {"Times New Roman  ", std::string("Times New Roman  ")},
        {"", std::string("")},
        {"   ", std::string("")},
        {"\ttab", std::string("\ttab")},
        {fits, fits},
        {fits + "x", std::string("Error")},
        {utf8Fits, utf8Fits},
        {utf8Fits + "x", std::string("Error")},
        {"Zo\xC3\xAB \xE6\x9D\x8E x", std::string("Zo\xC3\xAB \xE6\x9D\x8E x")},
    };
    std::string path = "HKEY_CURRENT_USER\\Software\\Str";
    for (const Case& c : cases) {
        store.putString(root::CurrentUser, "Software\\Str", "V", c.stored);
        EXPECT_EQ(editor.ReadStringValue(path, "V"), c.expected) << '"' << c.stored << '"';
    }
    EXPECT_EQ(store.openKeyCount(), 0u);
}

// The last character is dropped after the trimming, so there must be one left to drop. Empty data
// and data of spaces alone leave none and throw, while " ab" becomes "ab" and then "a".
TEST_F(RegistryEditorTest, StringReadWithNothingToDropRaisesInvalidArgument) {
    store.putValue(root::CurrentUser, "Software\\Str", "NoData", platform::registry_type::String,
                   {});
    store.putValue(root::CurrentUser, "Software\\Str", "Blank", platform::registry_type::String,
                   bytesOf("  "));
    // Without a NUL the last character of the text is what goes.
    store.putValue(root::CurrentUser, "Software\\Str", "NoNul", platform::registry_type::String,
                   bytesOf(" ab"));
    std::string path = "HKEY_CURRENT_USER\\Software\\Str";
    EXPECT_THROW(editor.ReadStringValue(path, "NoData"), InvalidArgumentError);
    EXPECT_THROW(editor.ReadStringValue(path, "Blank"), InvalidArgumentError);
    // The key must be closed on the throwing path too, or every such read would leak a handle.
    EXPECT_EQ(store.openKeyCount(), 0u);
    EXPECT_EQ(editor.ReadStringValue(path, "NoNul"), RegistryReadResult(std::string("a")));
}

TEST_F(RegistryEditorTest, WritesStoreTheirTypeAndBytes) {
    // The key has to exist beforehand, because the editor's writes do not create it.
    store.createKey(root::CurrentUser, "Software\\W");
    std::string path = "HKEY_CURRENT_USER\\Software\\W";
    editor.WriteStringValue(path, "FontFace", "Times New Roman");
    EXPECT_EQ(editor.RegStatus, 0);
    const auto face = store.storedValue(root::CurrentUser, "Software\\W", "FontFace");
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->type, platform::registry_type::String);
    EXPECT_EQ(face->data, platform::stringValueBytes("Times New Roman"));
    // Fifteen characters and the terminating NUL.
    EXPECT_EQ(face->data.size(), 16u);

    editor.WriteDwordValue(path, "FontColor", -2);
    // -2 is 0xFFFFFFFE as an unsigned number, stored lowest byte first as FE FF FF FF.
    const auto colour = store.storedValue(root::CurrentUser, "Software\\W", "FontColor");
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->type, platform::registry_type::Dword);
    EXPECT_EQ(colour->data, (std::vector<std::byte>{std::byte{0xFE}, std::byte{0xFF},
                                                    std::byte{0xFF}, std::byte{0xFF}}));
    // Replacing a value replaces its type as well.
    editor.WriteStringValue(path, "FontColor", "red");
    EXPECT_EQ(store.storedValue(root::CurrentUser, "Software\\W", "FontColor")->type,
              platform::registry_type::String);
    EXPECT_EQ(editor.ReadStringValue(path, "FontColor"), RegistryReadResult(std::string("red")));
    EXPECT_EQ(store.openKeyCount(), 0u);
}

TEST_F(RegistryEditorTest, WritingIntoAMissingKeyCreatesNothing) {
    std::string path = "HKEY_CURRENT_USER\\Software\\Nowhere\\IM";
    editor.WriteDwordValue(path, "FontSize", 10);
    EXPECT_EQ(editor.RegStatus, status::NotFound);
    editor.WriteStringValue(path, "FontFace", "Arial");
    EXPECT_EQ(editor.RegStatus, status::NotFound);
    // The path is split before the key is opened, so it is rewritten even when the write fails.
    // The read below then relies on the remembered root.
    EXPECT_EQ(path, "Software\\Nowhere\\IM");
    EXPECT_FALSE(store.storedValue(root::CurrentUser, "Software\\Nowhere\\IM", "FontSize"));
    RegistryReadResult result = editor.ReadDwordValue(path, "FontSize");
    EXPECT_TRUE(IsErrorResult(result));
    platform::RegistryKey key = 0;
    // The parent key is looked up as well, to show that the failed writes did not create part of
    // the path either. The open fails, so this test has no key to close.
    EXPECT_EQ(
        store.openKey(root::CurrentUser, "Software\\Nowhere", platform::registry_access::Read, key),
        status::NotFound);
    EXPECT_EQ(store.openKeyCount(), 0u);
}

} // namespace
} // namespace tintora
