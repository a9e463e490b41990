/*
 * Checks the exact text the registry store writes into user.reg and that the result reads back.
 * The main part is a table: a row names a fixture, one value to set and the pairs of text that are
 * to change, and one test plays the rows against scratch prefixes, comparing first the bytes and
 * then the parsed trees. Further tests write through RegistryEditor, through link keys and at
 * great depth, with a second store reading what reached the disk. The last test calls the parser
 * and withValueSet directly, without a file. Expected headers rely on the scratch prefix's clock
 * standing still.
 */
#include "platform/registry/memory_registry_store.h"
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
// The same path as the file spells it, with each backslash doubled. This form is for searching the
// file's text, the one above for calls to the store.
const std::string kUsersInFile =
    "Software\\\\America Online\\\\AOL Instant Messenger (TM)\\\\CurrentVersion\\\\Users";
// What the store's standing clock writes into a key it changes.
const std::string kSeconds = "1797901299";
// The same moment as kSeconds, in units of 100 ns since 1601: 0x1dd91b00012d687 is
// 134423748992489095, or 13442374899.2 seconds. Less the 11644473600 seconds from 1601 to 1970,
// that leaves 1797901299.
const std::string kTime = "#time=1dd91b00012d687";

// The registry keeps a dword with its low byte first, and the shifts give that order on any
// machine: 14 becomes 0e 00 00 00 and 0xABCDEF becomes ef cd ab 00.
std::vector<std::byte> dword(std::uint32_t value) {
    std::vector<std::byte> out;
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::byte>((value >> shift) & 0xFF));
    }
    return out;
}

// The text with each pair's first text (which must be there) replaced by its second.
std::string edited(std::string text,
                   const std::vector<std::pair<std::string, std::string>>& replacements) {
    // The pairs are applied in order to the text as changed so far, and each takes the first
    // match, so a pair must be long enough to be found first at the place it means.
    for (const auto& [from, to] : replacements) {
        const std::size_t at = text.find(from);
        // EXPECT is used since ASSERT can't stand in a function that returns a value. The
        // condition below then keeps npos away from replace, which would throw.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// Goes through the store as a client does: open for writing, set, close. An open that fails gives
// its status at once, as there is no key to close.
std::int32_t setValue(RegistryStore& store, const std::string& keyPath, const std::string& name,
                      std::uint32_t type, const std::vector<std::byte>& data) {
    RegistryKey key = 0;
    std::int32_t status =
        store.openKey(registry_root::CurrentUser, keyPath, registry_access::Write, key);
    if (status != 0) {
        return status;
    }
    status = store.setValue(key, name, type, data.data(), static_cast<std::uint32_t>(data.size()));
    store.closeKey(key);
    return status;
}

// One row of the table. expectedChanges lists the differences from the fixture in full; a byte
// changed anywhere else fails the comparison.
struct WriteCase {
    std::string what;
    std::string fixtureName;
    std::string keyPath;
    std::string valueName;
    std::uint32_t type;
    std::vector<std::byte> data;
    std::vector<std::pair<std::string, std::string>> expectedChanges;
};

// Holds both lines of the header, since a write renews both times. These constants are joined from
// the ones above at start-up, which works because objects in one source file are initialised in
// the order they are written.
const std::string kAliceHeader =
    "[" + kUsersInFile + "\\\\alice\\\\IM] 1797899901\n#time=1dd91acbefb97fe\n";
const std::string kAliceHeaderNow =
    "[" + kUsersInFile + "\\\\alice\\\\IM] " + kSeconds + "\n" + kTime + "\n";
const std::string kHandEdit =
    "[Software\\\\WineRegTest\\\\HandEdit] 1700000000\n#time=1d9e3a0b0c0d0e0\n";
const std::string kHandEditNow =
    "[Software\\\\WineRegTest\\\\HandEdit] " + kSeconds + "\n" + kTime + "\n";

// The rows fix where a line goes and how it is spelled. Names are matched without regard to case
// and the file's spelling stays: setting FONTFACE changes the line named FontFace, and its type
// with it.
std::vector<WriteCase> writeCases() {
    const std::string alice = kUsers + "\\alice\\IM";
    // The name is in UTF-8 here, while the file writes letters beyond ASCII as escapes of UTF-16
    // units, such as \xeb and \x674e. The font name in this key's row also holds U+1F600, which
    // needs two units and is written as \xd83d\xde00.
    const std::string zoe = kUsers + "\\Zo\xC3\xAB \xE6\x9D\x8E x\\IM";
    // Where several lines hold the value, one survives. Dup and dup become a single line with the
    // first spelling, Dup. Of the WindowColor lines two go, and the one under the lower-case
    // header takes the new value and the spelling WindowColor. Only the block with the written
    // line gets a new time.
    return {
        {"an existing value's line is replaced",
         "aim-users.user.reg",
         alice,
         "FontSize",
         registry_type::Dword,
         dword(14),
         {{kAliceHeader, kAliceHeaderNow},
          {"\"FontSize\"=dword:0000000a\n", "\"FontSize\"=dword:0000000e\n"}}},
        {"a value keeps its first spelling and takes the new type",
         "aim-users.user.reg",
         alice,
         "FONTFACE",
         registry_type::Dword,
         dword(0xFFFFFFFF),
         {{kAliceHeader, kAliceHeaderNow},
          {"\"FontFace\"=\"Arial\"\n", "\"FontFace\"=dword:ffffffff\n"}}},
        {"a new value goes where Wine sorts it",
         "aim-users.user.reg",
         alice,
         "Gamma",
         registry_type::String,
         stringValueBytes("g"),
         {{kAliceHeader, kAliceHeaderNow},
          {"\"FontStyle\"=dword:00000001\n", "\"FontStyle\"=dword:00000001\n\"Gamma\"=\"g\"\n"}}},
        {"a new default value comes first",
         "aim-users.user.reg",
         alice,
         "",
         registry_type::String,
         stringValueBytes("d"),
         {{kAliceHeaderNow.substr(0, 0) + kAliceHeader, kAliceHeaderNow + "@=\"d\"\n"}}},
        {"a new last value ends the block",
         "aim-users.user.reg",
         alice,
         "zzz",
         registry_type::Dword,
         dword(1),
         {{kAliceHeader, kAliceHeaderNow},
          {"\"WindowColor\"=dword:00ffffff\n",
           "\"WindowColor\"=dword:00ffffff\n\"zzz\"=dword:00000001\n"}}},
        {"strings are written in Wine's escapes",
         "aim-users.user.reg",
         zoe,
         "FontFace",
         registry_type::String,
         stringValueBytes("Zo\xC3\xAB \"\xE6\x9D\x8E\" \\ 1\t\xF0\x9F\x98\x80"),
         {{"x\\\\IM] 1797899902\n#time=1dd91acbfb657a6\n",
           "x\\\\IM] " + kSeconds + "\n" + kTime + "\n"},
          {"\"FontFace\"=\"MS Gothic\"\n",
           "\"FontFace\"=\"Zo\\xeb \\\"\\x674e\\\" \\\\ 1\\t\\xd83d\\xde00\"\n"}}},
        {"a key with only sub-keys gets a block before theirs, named as the file spells it",
         "aim-users.user.reg",
         "software\\america online\\aol instant messenger (tm)\\currentversion\\USERS",
         "Count",
         registry_type::Dword,
         dword(3),
         {{"[" + kUsersInFile + "\\\\alice", "[" + kUsersInFile + "] " + kSeconds + "\n" + kTime +
                                                 "\n\"Count\"=dword:00000003\n\n[" + kUsersInFile +
                                                 "\\\\alice"}}},
        {"the root's values go in a block before all others",
         "aim-users.user.reg",
         "",
         "Top",
         registry_type::String,
         stringValueBytes("t"),
         {{"#arch=win64\n\n[",
           "#arch=win64\n\n[] " + kSeconds + "\n" + kTime + "\n\"Top\"=\"t\"\n\n["}}},
        {"a malformed value's line is replaced",
         "hand-edited-input.user.reg",
         "Software\\WineRegTest\\HandEdit",
         "bad",
         registry_type::Dword,
         dword(2),
         {{kHandEdit, kHandEditNow}, {"\"Bad\"=bogus:123\n", "\"Bad\"=dword:00000002\n"}}},
        {"all lines of a continued value are replaced",
         "hand-edited-input.user.reg",
         "Software\\WineRegTest\\HandEdit",
         "ContJunk",
         registry_type::Binary,
         {std::byte{0xab}},
         {{kHandEdit, kHandEditNow},
          {"\"ContJunk\"=hex:01,02,\\ this is ignored\n  03\n", "\"ContJunk\"=hex:ab\n"}}},
        {"the later of two spellings is the one replaced, and the earlier goes",
         "hand-edited-input.user.reg",
         "Software\\WineRegTest\\HandEdit",
         "DUP",
         registry_type::String,
         stringValueBytes("third"),
         {{kHandEdit, kHandEditNow},
          {"\"Dup\"=\"first\"\n\"dup\"=\"second\"\n", "\"Dup\"=\"third\"\n"}}},
        {"a value that Wine reads three times keeps only the line written",
         "blanks-numbers-long-names-input.user.reg",
         "Software\\Exp",
         "WINDOWCOLOR",
         registry_type::Dword,
         dword(0xABCDEF),
         {{"\"WindowColor\"=dword:00800000\n\"WindowColor\"\f=dword:00c0ffee\n", ""},
          {"[software\\\\exp] 1700000000\n\"windowcolor\"=dword:00000011\n",
           "[software\\\\exp] " + kSeconds + "\n" + kTime + "\n\"WindowColor\"=dword:00abcdef\n"}}},
        {"keys whose names Wine refuses stay byte for byte beside a write",
         "blanks-numbers-long-names-input.user.reg",
         "Software\\Exp2",
         "x",
         registry_type::Dword,
         dword(8),
         {{"\f[Software\\\\Exp2] 1700000000\n\"x\"=dword:7\n",
           "\f[Software\\\\Exp2] " + kSeconds + "\n" + kTime + "\n\"x\"=dword:00000008\n"}}},
        {"a value of a key's second block stays in that block",
         "hand-edited-input.user.reg",
         "Software\\WineRegTest\\HandEdit",
         "LaterSection",
         registry_type::String,
         stringValueBytes("yes"),
         {{"[software\\\\wineregtest\\\\handedit]\n\"LaterSection\"=\"merged?\"\n",
           "[software\\\\wineregtest\\\\handedit] " + kSeconds + "\n" + kTime +
               "\n\"LaterSection\"=\"yes\"\n"}}},
        {"a key without time gets one",
         "hand-edited-input.user.reg",
         "Software\\WineRegTest\\NoTime",
         "b",
         registry_type::String,
         stringValueBytes("c"),
         {{"[Software\\\\WineRegTest\\\\NoTime]\n\"a\"=\"b\"\n",
           "[Software\\\\WineRegTest\\\\NoTime] " + kSeconds + "\n" + kTime +
               "\n\"a\"=\"b\"\n\"b\"=\"c\"\n"}}},
        {"CR LF lines keep their line ends",
         "hand-edited-input.user.reg",
         "Software\\WineRegTest\\CRLF",
         "crlf",
         registry_type::String,
         stringValueBytes("no"),
         {{"[Software\\\\WineRegTest\\\\CRLF] 1700000000\r\n\"crlf\"=\"yes\"\r\n",
           "[Software\\\\WineRegTest\\\\CRLF] " + kSeconds + "\r\n" + kTime +
               "\r\n\"crlf\"=\"no\"\r\n"}}},
        {"a long hex list is wrapped as Wine wraps it",
         "tricky-values.user.reg",
         "Software\\WineRegTest\\Empty Key",
         "a",
         registry_type::Binary,
         [] {
             // Thirty bytes are enough for one wrap. The first line takes 23 of them: 8 characters
             // of name and type plus 23 times 3 make 77, and the backslash is the 78th. The other
             // 7 follow after two blanks.
             std::vector<std::byte> data;
             for (unsigned i = 0; i < 30; ++i) {
                 data.push_back(static_cast<std::byte>(i));
             }
             return data;
         }(),
         {{"[Software\\\\WineRegTest\\\\Empty Key] 1797900465\n#time=1dd91ae0f214250\n",
           "[Software\\\\WineRegTest\\\\Empty Key] " + kSeconds + "\n" + kTime +
               "\n\"a\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,"
               "\\\n"
               "  17,18,19,1a,1b,1c,1d\n"}}},
    };
}

TEST(WineRegistryStoreWrite, ChangesOnlyTheValueAndItsKeysTime) {
    for (const WriteCase& c : writeCases()) {
        SCOPED_TRACE(c.what);
        ScratchPrefix scratch;
        const std::string original = fixture(c.fixtureName);
        scratch.putUser(original);
        const auto store = scratch.store();
        ASSERT_EQ(setValue(*store, c.keyPath, c.valueName, c.type, c.data), 0);
        // Compares the whole file, so a moved key or a changed line end outside the listed pairs
        // fails too.
        EXPECT_EQ(scratch.user(), edited(original, c.expectedChanges));

        // Read back, the file holds what it held before plus the one value.
        WineRegistryFile expected = parseWineRegistry(original);
        RegistryTreeKey* key = expected.root.find(*splitSubKeyPath(c.keyPath));
        ASSERT_NE(key, nullptr);
        key->setValue(c.valueName, c.type, c.data);
        const WineRegistryFile reread = parseWineRegistry(scratch.user());
        ASSERT_TRUE(reread.accepted());
        expectSameTree(reread.root, expected.root);

        RegistryKey opened = 0;
        ASSERT_EQ(scratch.store()->openKey(registry_root::CurrentUser, c.keyPath,
                                           registry_access::Read, opened),
                  0);
    }
}

TEST(WineRegistryStoreWrite, TheEditorsWritesReadBackThroughAFreshStore) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("after-reg-add.user.reg"));
    const std::string face = "Zo\xC3\xAB \xE6\x9D\x8E x";
    {
        const auto store = scratch.store();
        RegistryEditor editor(*store);
        std::string path = "HKEY_CURRENT_USER\\" + kUsers + "\\" + face + "\\IM";
        editor.WriteStringValue(path, "FontFace", face + "  ");
        EXPECT_EQ(editor.RegStatus, 0);
        // The 32 bits of -1 are ffffffff, which is what the file shows, and the read below must
        // turn them into -1 again.
        editor.WriteDwordValue(path, "FontColor", -1);
        editor.WriteDwordValue(path, "FontSize", 12);
        EXPECT_EQ(editor.RegStatus, 0);
    }
    // A second store knows only what is on the disk, so nothing the first one kept in memory can
    // answer here.
    const auto store = scratch.store();
    RegistryEditor editor(*store);
    std::string path = "HKEY_CURRENT_USER\\" + kUsers + "\\" + face + "\\IM";
    EXPECT_EQ(editor.ReadStringValue(path, "FontFace"), RegistryReadResult(face + "  "));
    EXPECT_EQ(editor.ReadDwordValue(path, "FontColor"), RegistryReadResult(-1));
    EXPECT_EQ(editor.ReadDwordValue(path, "FontSize"), RegistryReadResult(12));
    EXPECT_EQ(editor.ReadDwordValue(path, "WindowColor"), RegistryReadResult(0));
    // One search for four adjoining lines checks their order as well as their text. WindowColor
    // was not written above and comes from the fixture.
    EXPECT_NE(
        scratch.user().find("\"FontColor\"=dword:ffffffff\n\"FontFace\"=\"Zo\\xeb \\x674e x  \"\n"
                            "\"FontSize\"=dword:0000000c\n\"WindowColor\"=dword:00000000\n"),
        std::string::npos);
}

TEST(WineRegistryStoreWrite, AMissingKeyIsNeitherWrittenNorCreated) {
    ScratchPrefix scratch;
    const std::string original = fixture("aim-users.user.reg");
    scratch.putUser(original);
    const auto store = scratch.store();
    RegistryEditor editor(*store);
    std::string path = "HKEY_CURRENT_USER\\" + kUsers + "\\nobody\\IM";
    editor.WriteDwordValue(path, "FontSize", 10);
    EXPECT_EQ(editor.RegStatus, registry_status::NotFound);
    editor.WriteStringValue(path, "FontFace", "Arial");
    EXPECT_EQ(scratch.user(), original);

    // A key opened for reading only is not written through.
    RegistryKey key = 0;
    // Access is fixed when the key is opened: the handle is valid, yet setValue must refuse it and
    // leave the file alone.
    ASSERT_EQ(store->openKey(registry_root::CurrentUser, kUsers + "\\alice\\IM",
                             registry_access::Read, key),
              0);
    const auto data = dword(1);
    EXPECT_EQ(store->setValue(key, "FontSize", registry_type::Dword, data.data(), 4),
              registry_status::AccessDenied);
    store->closeKey(key);
    EXPECT_EQ(scratch.user(), original);
}

// A save reads and writes where Wine would: through a link to its target,
// never into the link key or the blocks Wine refuses, which stay byte for byte.
TEST(WineRegistryStoreWrite, ASaveThroughALinkKeyWritesWhereWineReads) {
    ScratchPrefix scratch;
    const std::string original = fixture("link-keys-input.user.reg");
    scratch.putUser(original);
    const auto store = scratch.store();
    // The path names bob, but his key is a link to alice's, so the change is expected in her
    // block.
    EXPECT_EQ(testing::writeDword(*store, kUsers + "\\bob\\IM", "FontSize", 20), 0);
    const std::string aliceBlock = "Users\\\\alice\\\\IM] 1700000000\n#time=1da1747c66d0000\n";
    std::string expected = original;
    expected.replace(expected.find(aliceBlock), aliceBlock.size(),
                     "Users\\\\alice\\\\IM] " + kSeconds + "\n" + kTime + "\n");
    const std::string size = "\"FontSize\"=dword:0000000a";
    expected.replace(expected.find(size), size.size(), "\"FontSize\"=dword:00000014");
    EXPECT_EQ(scratch.user(), expected);

    // A link with no target leads nowhere: nothing is written.
    EXPECT_EQ(testing::writeDword(*store, kUsers + "\\carol\\IM", "FontSize", 20),
              registry_status::NotFound);
    // Still the text after the first write: the failed one did not even renew a time.
    EXPECT_EQ(scratch.user(), expected);

    // bob leads to alice, which has sub-keys only: her own block goes in.
    EXPECT_EQ(testing::writeDword(*store, kUsers + "\\bob", "Own", 1), 0);
    // The new block must stand directly before that of alice's sub-key, with one empty line
    // between them. The file is printed on failure because the search alone would say only that
    // the text is absent.
    EXPECT_NE(scratch.user().find("\n[" + kUsersInFile + "\\\\alice] " + kSeconds + "\n" + kTime +
                                  "\n\"Own\"=dword:00000001\n\n[" + kUsersInFile +
                                  "\\\\alice\\\\IM]"),
              std::string::npos)
        << scratch.user();
    // Reads by alice's own path through a new store, which shows that the values lie in her key
    // and not in the link.
    const auto fresh = scratch.store();
    EXPECT_EQ(testing::readDword(*fresh, kUsers + "\\alice\\IM", "FontSize"), 20u);
    EXPECT_EQ(testing::readDword(*fresh, kUsers + "\\alice", "Own"), 1u);
}

// Wine 8 loads keys hundreds of thousands of levels deep: so does the store,
// and neither reading, writing nor freeing such a key uses stack that grows
// with its depth.
TEST(WineRegistryStoreWrite, KeysOfAnyDepthAreReadWrittenAndFreed) {
    // The two names of Software\Deep count as levels, so the loop starts at 2 and adds 199998
    // more.
    constexpr int kDepth = 200000;
    std::string filePath = "Software\\\\Deep";
    std::string path = "Software\\Deep";
    std::string middle;
    for (int level = 2; level < kDepth; ++level) {
        filePath += "\\\\k";
        path += "\\k";
        if (level == kDepth / 2) {
            middle = path; // a key with sub-keys only, and no block of its own
        }
    }
    ScratchPrefix scratch;
    // Only the deepest key has a block; the ones above it exist solely as its parents.
    scratch.putUser("WINE REGISTRY Version 2\n\n[" + filePath +
                    "] 1700000000\n\"v\"=dword:00000007\n");
    {
        // The inner block destroys the store, and the deep tree with it, before the second one
        // reads the file. A tree freed by one nested call per level could run out of stack at that
        // point.
        const auto store = scratch.store();
        EXPECT_EQ(testing::readDword(*store, path, "v"), 7u);
        EXPECT_EQ(testing::writeDword(*store, path, "v", 8), 0);
        EXPECT_EQ(testing::writeDword(*store, middle, "w", 9), 0);
    }
    const auto fresh = scratch.store();
    EXPECT_EQ(testing::readDword(*fresh, path, "v"), 8u);
    EXPECT_EQ(testing::readDword(*fresh, middle, "w"), 9u);
}

} // namespace
} // namespace tintora::platform

namespace tintora::platform {
namespace {

// Found by fuzzing: a file cut off inside a hex list (its last line asks for a
// continuation, at its end or in the middle) took the line of a new value put
// after it as the list's next line, and the new value was lost.
TEST(WineRegistryWrite, ANewValueAfterAHexListCutOffAtTheEndOfTheFileIsKept) {
    for (const std::string lastLine : {"\"a\"=hex:01,02,\\", "\"a\"=hex:01,02,\\ rest"}) {
        // There is no line feed at the end, so the text stops right on the list's last line.
        const std::string text = "WINE REGISTRY Version 2\n[Software\\\\T] 1700000000\n" + lastLine;
        const WineRegistryFile before = parseWineRegistry(text);
        const std::vector<std::byte> size = {std::byte{12}, std::byte{0}, std::byte{0},
                                             std::byte{0}};
        // The name z sorts after a, so the new line belongs right behind the cut one, the place
        // where it could be swallowed. An empty result counts as a failure.
        const std::optional<std::string> written = withValueSet(
            before, {"Software", "T"}, "z", registry_type::Dword, size, ScratchPrefix::kClock);
        ASSERT_TRUE(written) << lastLine;
        const WineRegistryFile after = parseWineRegistry(*written);
        const RegistryTreeKey* key = after.root.find({"Software", "T"});
        ASSERT_NE(key, nullptr) << lastLine;
        // Looked up in the parsed result and not in the text, since a swallowed line would still
        // be there as text.
        const auto added = key->findValue("z");
        ASSERT_TRUE(added) << *written;
        EXPECT_EQ(added->data, size);
        const auto cut = key->findValue("a");
        ASSERT_TRUE(cut) << *written;
        EXPECT_EQ(cut->type, before.root.find({"Software", "T"})->findValue("a")->type);
        EXPECT_NE(written->find(lastLine), std::string::npos) << "the cut list stays as it was";
    }
}

} // namespace
} // namespace tintora::platform
