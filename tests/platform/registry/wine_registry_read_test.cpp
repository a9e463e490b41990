/*
 * Checks how Wine registry text is read, at two levels. At the lower one, text from a fixture or
 * built in the test goes through parseWineRegistry, and the tests look up keys and values in the
 * resulting tree, compare whole trees, or format values back and compare them with their source
 * lines. At the upper one, a scratch prefix is given a user file, and a store on that prefix
 * answers through openKey, the editor or ListSubKeys. The file must therefore be in place before
 * the reads that expect it. Each test builds its own tree or prefix; the last one also changes
 * environment variables, which belong to the whole process, and puts them back at its end.
 */
#include "platform/registry/memory_registry_store.h"
#include "platform/registry/wine_registry_edit.h"
#include "registry/mod_registry.h"
#include "registry/mod_token.h"
#include "registry/registry_editor.h"
#include "support/wine_scratch.h"

#include <gtest/gtest.h>

namespace tintora::platform {
namespace {

using namespace std::string_literals;
using testing::expectSameTree;
using testing::fixture;
using testing::ScratchPrefix;

const std::string kUsers =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";

std::vector<std::byte> stringBytes(std::string_view text) {
    return stringValueBytes(text);
}

// Lets a table row spell its data as plain hex numbers. Each must be at most 0xff, since the cast
// keeps only the low eight bits.
std::vector<std::byte> bytes(std::initializer_list<unsigned> values) {
    std::vector<std::byte> out;
    for (const unsigned v : values) {
        out.push_back(static_cast<std::byte>(v));
    }
    return out;
}

// A missing key and a missing value both come back as an empty optional. The path must be one that
// splitSubKeyPath accepts, because its result is dereferenced unchecked.
std::optional<RegistryValue> valueAt(const WineRegistryFile& file, std::string_view keyPath,
                                     std::string_view name) {
    const RegistryTreeKey* key = file.root.find(*splitSubKeyPath(keyPath));
    return key ? key->findValue(name) : std::nullopt;
}

TEST(WineRegistryFile, ReadsEveryValueTypeAndEscapeWineWrote) {
    const WineRegistryFile file = parseWineRegistry(fixture("tricky-values.user.reg"));
    ASSERT_TRUE(file.accepted()) << file.rejection;
    EXPECT_EQ(file.arch, "win64");
    const std::string tricky = "Software\\WineRegTest\\Tricky";
    struct Case {
        std::string name;
        std::uint32_t type;
        std::vector<std::byte> data;
    };
    // The Unicode text is split after \xA9 because a hex escape takes in every hex digit that
    // follows, so the "1" or "a" would become part of it. Multi needs the s suffix to keep its
    // inner zeros; a plain literal would end at "one". The Qword bytes stand low byte first and
    // read 0x123456789abcdef0. The row with an empty name is the key's default value.
    const Case cases[] = {
        {"", registry_type::String, stringBytes("default data")},
        {"Path", registry_type::String, stringBytes("C:\\Program Files\\AIM\\aim.exe")},
        {"Quotes", registry_type::String, stringBytes("say \"hi\" now")},
        {"Unicode", registry_type::String,
         stringBytes("Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9"
                     "1 \xC3\xA9"
                     "a \xF0\x9F\x98\x80")},
        {"Spaces", registry_type::String, stringBytes("  padded  ")},
        {"Empty", registry_type::String, stringBytes("")},
        {"Tab\tIn", registry_type::String, stringBytes("a\tb")},
        {"we\"ird\\name=1", registry_type::String, stringBytes("v")},
        {"MaxDword", registry_type::Dword, bytes({0xff, 0xff, 0xff, 0xff})},
        {"Bin", registry_type::Binary, bytes({0x00, 0xff, 0x10, 0xab, 0xcd, 0xef})},
        {"EmptyBin", registry_type::Binary, {}},
        {"Expand", registry_type::ExpandString, stringBytes("%USERPROFILE%\\AIM")},
        {"Multi", registry_type::MultiString, stringBytes("one\0two\0three\0"s)},
        {"Qword", 11, bytes({0xf0, 0xde, 0xbc, 0x9a, 0x78, 0x56, 0x34, 0x12})},
        {"None", registry_type::None, bytes({0x78, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        const auto value = valueAt(file, tricky, c.name);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(value->type, c.type) << c.name;
        EXPECT_EQ(value->data, c.data) << c.name;
    }
    const auto longBin = valueAt(file, tricky, "longbin");
    ASSERT_TRUE(longBin);
    // The size is asserted, not just expected, because the next line reads index 63 and must not
    // run with fewer bytes.
    ASSERT_EQ(longBin->data.size(), 64u);
    EXPECT_EQ(longBin->data[63], std::byte{0x3f});
    EXPECT_EQ(valueAt(file, "Software\\WineRegTest\\Wrap", "")->data.size(), 100u);

    // Escaped brackets, surrogate pairs in a key name, an empty leaf key, and
    // keys that have only sub-keys and no block of their own.
    EXPECT_TRUE(valueAt(file, "Software\\WineRegTest\\br[ack]et", "x"));
    // Each four-byte UTF-8 sequence is one character above U+FFFF, which UTF-16 holds as two
    // units: F0 9F 8C 8E is U+1F30E, or D83C DF0E.
    EXPECT_TRUE(valueAt(file,
                        "Control Panel\\International\\"
                        "\xF0\x9F\x8C\x8E\xF0\x9F\x8C\x8F\xF0\x9F\x8C\x8D",
                        "Currencies"));
    const RegistryTreeKey& root = file.root;
    ASSERT_NE(root.find({"Software", "WineRegTest", "Empty Key"}), nullptr);
    EXPECT_TRUE(root.find({"Software", "WineRegTest", "Empty Key"})->valueCount() == 0);
    // Names match without regard to case, so this spelling must reach the same key as the one
    // below.
    ASSERT_NE(root.find({"SOFTWARE", "wineregtest"}), nullptr);
    EXPECT_TRUE(root.find({"Software", "WineRegTest"})->blocks().empty());
}

// Keys and values found before anything lists them, in the order Wine
// writes them and out of it, few and many: a many of them out of order are
// found by an index, the rest by a search through them.
TEST(WineRegistryFile, FindsEveryKeyAndValueWhateverTheOrderAndCount) {
    for (const int count : {3, 17, 40}) {
        for (const bool inOrder : {true, false}) {
            SCOPED_TRACE(std::to_string(count) + (inOrder ? " in order" : " out of order"));
            std::string text = "WINE REGISTRY Version 2\n[Software\\\\Values]\n";
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i) {
                // With a count of 3, i runs 0, 1, 2 and n runs 2, 1, 0 when out of order.
                const int n = inOrder ? i : count - 1 - i;
                // The file text holds a backslash and an e here, an escape the parser must undo.
                // Padding to two digits makes the order by name the same as the order by number;
                // without it "10" would sort before "2" and the in-order case would not be in
                // order.
                names.push_back("K\\e" + std::string(n < 10 ? "0" : "") + std::to_string(n));
                text += "\"" + names.back() + "\"=dword:" + std::string(7, '0') + "1\n";
            }
            for (const std::string& name : names) {
                text += "[Software\\\\" + name + "] 1\n";
            }
            const WineRegistryFile file = parseWineRegistry(text);
            const RegistryTreeKey* values = file.root.find({"Software", "Values"});
            ASSERT_NE(values, nullptr);
            for (std::string name : names) {
                name.replace(1, 2, "\x1b"); // the name as read, its escape undone
                EXPECT_NE(file.root.find({"Software", name}), nullptr) << name;
                EXPECT_TRUE(values->findValue(name)) << name;
            }
            // The extra one is the Values key beside the named keys, so 17 names give 18. This
            // comes after the lookups, so that they run on a tree nothing has listed yet.
            EXPECT_EQ(file.root.find({"Software"})->subKeys().size(), names.size() + 1);
        }
    }
}

TEST(WineRegistryFile, ReadsHandEditedInputAsWineReadsIt) {
    // Wine loaded each input and wrote back what it had understood: reading the
    // input must give exactly what reading Wine's re-save gives.
    for (const auto& [input, resaved] :
         {std::pair{"hand-edited-input.user.reg", "hand-edited-resaved.user.reg"},
          std::pair{"escapes-input.user.reg", "escapes-resaved.user.reg"},
          std::pair{"blanks-numbers-long-names-input.user.reg",
                    "blanks-numbers-long-names-resaved.user.reg"}}) {
        SCOPED_TRACE(input);
        const WineRegistryFile read = parseWineRegistry(fixture(input));
        const WineRegistryFile wine = parseWineRegistry(fixture(resaved));
        // Both must be accepted first, or two refused files could pass as equal trees.
        ASSERT_TRUE(read.accepted());
        ASSERT_TRUE(wine.accepted());
        expectSameTree(read.root, wine.root, "");
    }
    const WineRegistryFile read = parseWineRegistry(fixture("hand-edited-input.user.reg"));
    const auto bad = valueAt(read, "Software\\WineRegTest\\HandEdit", "Bad");
    ASSERT_TRUE(bad);
    // The value must stay in the tree with type None and no data, rather than be dropped.
    EXPECT_EQ(bad->type, registry_type::None);
    EXPECT_TRUE(bad->data.empty());
}

TEST(WineRegistryFile, WritesEachValueLineAsWineDoes) {
    // Every value line of files that Wine wrote comes out the same again.
    for (const char* name :
         {"tricky-values.user.reg", "aim-users.user.reg", "hand-edited-resaved.user.reg",
          "escapes-resaved.user.reg", "after-reg-add.user.reg", "fresh-prefix.user.reg"}) {
        SCOPED_TRACE(name);
        const WineRegistryFile file = parseWineRegistry(fixture(name));
        ASSERT_TRUE(file.accepted());
        std::size_t checked = 0;
        // A std::function, because the lambda calls itself for each sub-key. A failed ASSERT
        // inside returns only from the current call, so the walk goes on with the other keys.
        const std::function<void(const RegistryTreeKey&)> check = [&](const RegistryTreeKey& key) {
            for (const RegistryValue& value : key.values()) {
                ASSERT_TRUE(value.span.has_value());
                std::string original;
                // A wrapped value covers several lines. They are joined with newlines and none at
                // the end, so the comparison covers the places where the line breaks too.
                for (std::size_t k = 0; k < value.span->lineCount; ++k) {
                    original +=
                        (k > 0 ? "\n" : "") + std::string(file.line(value.span->firstLine + k));
                }
                // A string of odd length has no UTF-8 form that gives it back.
                if (const auto tag = original.find("=hex(");
                    isStringType(value.type) && tag != std::string::npos) {
                    const std::string list = original.substr(original.find("):", tag) + 2);
                    // Items are the commas plus one: "25,00,41" has two commas and three bytes, an
                    // odd length, and is skipped. An empty list has to count as 0, since the plus
                    // one would make it odd and leave it unchecked.
                    const auto items =
                        list.empty() ? 0 : std::count(list.begin(), list.end(), ',') + 1;
                    if (items % 2 == 1) {
                        continue;
                    }
                }
                // The parsed data is in the store's form, so it is turned back into the file's
                // form before it is formatted.
                EXPECT_EQ(formatWineValue(value.name, value.type,
                                          fileDataFromStoreData(value.type, value.data)),
                          original);
                ++checked;
            }
            for (const auto& sub : key.subKeys()) {
                check(*sub);
            }
        };
        check(file.root);
        // Without this count a file that yielded no values would pass with nothing compared.
        EXPECT_GT(checked, 0u);
    }
}

TEST(WineRegistryStore, ServesTheMessengerKeysToTheEditorAndTheLists) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("aim-users.user.reg"));
    const auto store = scratch.store();

    std::string list;
    EXPECT_EQ(modRegistry::ListSubKeys(*store, "HKCU", kUsers, list), 0);
    // Each name ends in a zero and one more zero closes the list. The s suffix keeps them all in
    // the expected string.
    EXPECT_EQ(list, "alice\0Bob Smith\0Zo\xC3\xAB \xE6\x9D\x8E x\0\0"s);
    // Items are counted from 1, so 3 is the last of the three names.
    const std::string third = modToken::GetListItem(list, 3, "\0"s);

    RegistryEditor editor(*store);
    std::string path = "HKEY_CURRENT_USER\\" + kUsers + "\\" + third + "\\IM";
    EXPECT_EQ(editor.ReadStringValue(path, "FontFace"), RegistryReadResult("MS Gothic"s));
    EXPECT_EQ(editor.ReadDwordValue(path, "windowcolor"), RegistryReadResult(0));
    std::string bob = "HKEY_CURRENT_USER\\" + kUsers + "\\BOB SMITH\\im";
    EXPECT_EQ(editor.ReadStringValue(bob, "FontFace"), RegistryReadResult("Times New Roman"s));
    EXPECT_EQ(editor.ReadDwordValue(bob, "WindowColor"), RegistryReadResult(0x00c0ffee));
    // A missing value must be an error and not 0, which windowcolor above shows to be a real
    // value.
    EXPECT_TRUE(IsErrorResult(editor.ReadDwordValue(bob, "Missing")));
    // The list call and every editor read, the failed one included, must have closed the keys they
    // opened.
    EXPECT_EQ(store->openKeyCount(), 0u);

    // Other roots are not found, and keys open only when they exist.
    RegistryKey key = 0;
    EXPECT_EQ(store->openKey(registry_root::Users, "", registry_access::Read, key),
              registry_status::NotFound);
    // The C++ literal stands for two backslashes in a row, so the path has an empty name in the
    // middle and must not be taken for the path with one.
    EXPECT_EQ(store->openKey(registry_root::CurrentUser, "Software\\\\America Online",
                             registry_access::Read, key),
              registry_status::NotFound);
    EXPECT_EQ(store->openKey(registry_root::LocalMachine, "", registry_access::Read, key),
              registry_status::NotFound);
    // An empty path names the root itself, and opens here because this root has a file behind it.
    EXPECT_EQ(store->openKey(registry_root::CurrentUser, "", registry_access::Read, key),
              registry_status::Success);
    EXPECT_EQ(store->closeKey(key), registry_status::Success);
}

// Wine goes through a link key to the key its SymbolicLinkValue names, and
// takes any option line beginning "#link" as the mark, a hand comment too: a
// later block of a link that leads nowhere is refused. The file as written by
// hand and as Wine saved it back read alike.
TEST(WineRegistryStore, LinkKeysLeadWhereWineFollowsThem) {
    for (const char* name : {"link-keys-input.user.reg", "link-keys-resaved.user.reg"}) {
        SCOPED_TRACE(name);
        ScratchPrefix scratch;
        scratch.putUser(fixture(name));
        const auto store = scratch.store();
        EXPECT_EQ(testing::readDword(*store, kUsers + "\\bob\\IM", "FontColor"), 1u);
        // The later block of bob\IM went through the link into alice\IM.
        EXPECT_EQ(testing::readDword(*store, kUsers + "\\alice\\IM", "FontStyle"), 3u);
        EXPECT_EQ(testing::readDword(*store, kUsers + "\\bob\\IM", "FontStyle"), 3u);
        // The link's own values are out of reach.
        EXPECT_EQ(testing::readDword(*store, kUsers + "\\bob", "FontColor"), std::nullopt);
        EXPECT_EQ(testing::readDword(*store, kUsers + "\\carol\\IM", "FontColor"), std::nullopt);
        EXPECT_EQ(testing::readDword(*store, kUsers + "\\carol\\IM", "FontSize"), std::nullopt);
        std::string list;
        EXPECT_EQ(modRegistry::ListSubKeys(*store, "HKCU", kUsers, list), 0);
        // Links are listed by their own names like other sub-keys, even carol, under which the
        // reads above found nothing.
        EXPECT_EQ(list, "alice\0bob\0carol\0\0"s);
    }
}

TEST(WineRegistryStore, ReadsAgainWhenTheFileChanges) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("aim-users.user.reg"));
    const auto store = scratch.store();
    RegistryEditor editor(*store);
    std::string path = "HKEY_CURRENT_USER\\" + kUsers + "\\alice\\IM";
    EXPECT_EQ(editor.ReadDwordValue(path, "FontSize"), RegistryReadResult(10));
    std::string edited = scratch.user();
    // Both texts are 14 characters, and 0a to 0e is 10 to 14. The first match in the fixture must
    // be alice's FontSize for the last check to hold.
    edited.replace(edited.find("dword:0000000a"), 14, "dword:0000000e");
    // The replacement keeps the length, so this newline makes the file's size change as well as
    // its contents.
    edited += "\n";
    scratch.putUser(edited);
    // The same store and editor must give the new number, without being opened again.
    EXPECT_EQ(editor.ReadDwordValue(path, "FontSize"), RegistryReadResult(14));
}

TEST(WineRegistryStore, UsesWineprefixOrTheHomeFolder) {
    ScratchPrefix scratch;
    const char* oldPrefix = std::getenv("WINEPREFIX");
    // The values are copied because setenv may invalidate the text getenv pointed to. From here
    // oldPrefix only tells whether the variable was set.
    const std::string savedPrefix = oldPrefix ? oldPrefix : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("WINEPREFIX", scratch.prefix().c_str(), 1);
    EXPECT_EQ(userWinePrefix(), scratch.prefix());
    scratch.putUser(fixture("aim-users.user.reg"));
    std::string list;
    EXPECT_EQ(modRegistry::ListSubKeys(*openUserWineRegistry(), "HKCU", kUsers, list), 0);
    EXPECT_EQ(modToken::GetListItem(list, 1, "\0"s), "alice");

    ::unsetenv("WINEPREFIX");
    ::setenv("HOME", scratch.root().c_str(), 1);
    EXPECT_EQ(userWinePrefix(), scratch.root() / ".wine");
    ::setenv("WINEPREFIX", "", 1);
    // An empty WINEPREFIX counts as unset and falls back to the home folder.
    EXPECT_EQ(userWinePrefix(), scratch.root() / ".wine");

    // Unset and empty are different states, so a variable that was not set is removed again. The
    // checks above are all EXPECTs, since a failed ASSERT would return before this and leave later
    // tests with the changed environment.
    if (oldPrefix) {
        ::setenv("WINEPREFIX", savedPrefix.c_str(), 1);
    } else {
        ::unsetenv("WINEPREFIX");
    }
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
} // namespace tintora::platform
