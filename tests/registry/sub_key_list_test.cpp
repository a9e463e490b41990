/*
 * Checks the route from a short root name to single subkey names: ShortRootKey resolves the root,
 * ListSubKeys packs the names into one NUL-separated string, and GetListItem cuts an item out of
 * it. The two halves meet in the list format, so a change to the separators or the closing NUL
 * affects both. The GetListItem tests also cover plain text separators and the function's numeric
 * limits.
 */
#include "platform/registry/memory_registry_store.h"
#include "registry/mod_registry.h"
#include "registry/mod_token.h"

#include <gtest/gtest.h>

namespace tintora {
namespace {

using platform::MemoryRegistryStore;
namespace root = platform::registry_root;
using namespace std::string_literals;

const std::string kUsers =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";

// Unlike RegistryEditor::ResolveRootKey, case does not matter here, but long names are refused. 0
// means unknown, and HKPD is among the unknown names.
TEST(ShortRootKey, KnowsTheSixShortNamesInAnyCase) {
    struct Case {
        std::string_view name;
        platform::RegistryKey expected;
    };
    for (const Case& c :
         {Case{"HKCU", root::CurrentUser}, Case{"hkcu", root::CurrentUser},
          Case{"HkLm", root::LocalMachine}, Case{"hku", root::Users}, Case{"HKDD", root::DynData},
          Case{"hkcc", root::CurrentConfig}, Case{"HKCR", root::ClassesRoot}, Case{"HKPD", 0},
          Case{"HKEY_CURRENT_USER", 0}, Case{"", 0}, Case{"HKCU ", 0}}) {
        EXPECT_EQ(modRegistry::ShortRootKey(c.name), c.expected) << c.name;
    }
}

class ListSubKeysTest : public ::testing::Test {
protected:
    MemoryRegistryStore store;
};

// The keys are created with bob first, so the expected order is not that of creation. Only direct
// children are listed; the IM keys below them do not appear.
TEST_F(ListSubKeysTest, ListsNamesEachWithANulAndOneMore) {
    store.createKey(root::CurrentUser, kUsers + "\\bob\\IM");
    store.createKey(root::CurrentUser, kUsers + "\\Alice\\IM");
    std::string list;
    EXPECT_EQ(modRegistry::ListSubKeys(store, "hkcu", kUsers, list), 0);
    // The s suffix keeps the embedded NULs; as a plain C string the literal would end after
    // "Alice".
    EXPECT_EQ(list, "Alice\0bob\0\0"s);
    EXPECT_EQ(modToken::GetListItem(list, 1, "\0"s), "Alice");
    EXPECT_EQ(modToken::GetListItem(list, 2, "\0"s), "bob");
    // Cutting at each NUL gives "Alice", "bob" and two empty pieces, so items 3 and 4 exist but
    // are empty, and item 5 is out of range. A caller cannot tell these apart.
    for (std::int16_t empty : {3, 4, 5}) {
        EXPECT_EQ(modToken::GetListItem(list, empty, "\0"s), "") << empty;
    }
    EXPECT_EQ(store.openKeyCount(), 0u);
}

TEST_F(ListSubKeysTest, AKeyWithoutSubKeysGivesTwoNuls) {
    store.createKey(root::CurrentUser, kUsers);
    std::string list;
    EXPECT_EQ(modRegistry::ListSubKeys(store, "HKCU", kUsers, list), 0);
    EXPECT_EQ(list, "\0\0"s);
    EXPECT_EQ(modToken::GetListItem(list, 1, "\0"s), "");
}

// An unknown root answers 99, whereas a key that cannot be opened answers the store's own status.
// In both cases the caller's string keeps its old content.
TEST_F(ListSubKeysTest, UnknownRootOrMissingKeyLeavesTheListAlone) {
    store.createKey(root::CurrentUser, kUsers + "\\alice");
    for (std::string_view rootName : {"HKEY_CURRENT_USER", "", "HKPD"}) {
        std::string list = "kept";
        EXPECT_EQ(modRegistry::ListSubKeys(store, rootName, kUsers, list), 99) << rootName;
        EXPECT_EQ(list, "kept");
    }
    std::string list = "kept";
    EXPECT_EQ(modRegistry::ListSubKeys(store, "HKCU", kUsers + "\\nobody", list),
              platform::registry_status::NotFound);
    EXPECT_EQ(list, "kept");
    // The literal holds two backslashes in a row, and such a path does not match the existing key.
    EXPECT_EQ(modRegistry::ListSubKeys(store, "HKCU", "Software\\\\America Online", list),
              platform::registry_status::NotFound);
    EXPECT_EQ(store.openKeyCount(), 0u);
}

TEST_F(ListSubKeysTest, NamesKeepTheirLeadingAndTrailingSpaces) {
    store.createKey(root::CurrentUser, kUsers + "\\  spaced  ");
    store.createKey(root::CurrentUser, kUsers + "\\   ");
    std::string list;
    EXPECT_EQ(modRegistry::ListSubKeys(store, "HKCU", kUsers, list), 0);
    EXPECT_EQ(list, "   \0  spaced  \0\0"s);
}

TEST_F(ListSubKeysTest, ANameTooLongForTheBufferEndsTheListWithTheClosesStatus) {
    store.createKey(root::CurrentUser, kUsers + "\\a");
    // This name is 2048 characters long. It ends the listing instead of being skipped, so "c" is
    // missing too, and the result is still 0.
    store.createKey(root::CurrentUser, kUsers + "\\b" + std::string(2047, 'x'));
    store.createKey(root::CurrentUser, kUsers + "\\c");
    std::string list;
    EXPECT_EQ(modRegistry::ListSubKeys(store, "HKCU", kUsers, list), 0);
    EXPECT_EQ(list, "a\0\0"s);
}

TEST(GetListItem, CutsAtTheSeparatorAndAnswersOutOfRangeWithEmpty) {
    struct Case {
        std::string text;
        std::int16_t index;
        std::string separator;
        std::string expected;
    };
    // Items count from 1. A leading separator makes item 1 empty, so "a" is item 2 of ",a,,b,". An
    // empty separator never cuts, which leaves the whole text as item 1.
    const Case cases[] = {
        {"a,b,c", 1, ",", "a"},    {"a,b,c", 3, ",", "c"},  {"a,b,c", 4, ",", ""},
        {"a,b,c", 5, ",", ""},     {"a,b,c", 0, ",", ""},   {"a,b,c", -1, ",", ""},
        {",a,,b,", 1, ",", ""},    {",a,,b,", 2, ",", "a"}, {",a,,b,", 3, ",", ""},
        {",a,,b,", 4, ",", "b"},   {"one", 1, ",", "one"},  {"one", 2, ",", ""},
        {"", 1, ",", ""},          {"", 2, ",", ""},        {"x<>y<>z", 2, "<>", "y"},
        {"x<>y<>z", 3, "<>", "z"}, {"a,b", 1, "", "a,b"},   {"a,b", 2, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modToken::GetListItem(c.text, c.index, c.separator), c.expected)
            << '"' << c.text << "\" " << c.index << " \"" << c.separator << '"';
    }
}

TEST(GetListItem, KeepsToItsSixteenBitLimits) {
    // A separator at position 32766 with length 1 still counts; one further on does not.
    const std::string near = std::string(32765, 'a') + ",b";
    EXPECT_EQ(modToken::GetListItem(near, 2, ","), "b");
    // The separator now stands at position 32767, and adding its length passes the 16-bit maximum
    // of 32767. Item 1 is then empty as well, not the text before the separator.
    const std::string far = std::string(32766, 'a') + ",b";
    EXPECT_EQ(modToken::GetListItem(far, 2, ","), "");
    EXPECT_EQ(modToken::GetListItem(far, 1, ","), "");

    // 32766 pieces are the most a text may have.
    std::string most(32765, ',');
    // 32765 separators make 32766 pieces. One more separator empties every answer checked, even
    // for item 1, while a text of 40000 characters without any separator comes back whole.
    most += "end";
    EXPECT_EQ(modToken::GetListItem(most, 32766, ","), "end");
    EXPECT_EQ(modToken::GetListItem(most + ",", 1, ","), "");
    EXPECT_EQ(modToken::GetListItem(std::string(40000, 'a'), 1, ","), std::string(40000, 'a'));
}

} // namespace
} // namespace tintora
