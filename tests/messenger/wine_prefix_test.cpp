/*
 * Runs the messenger window on scratch Wine prefixes and checks the listed names, the loaded look,
 * the exact lines a save changes, and the message shown when a file cannot be read or written. The
 * fixture's open() writes the registry text, keeps a copy of it and builds the store and the
 * window; changedLines() later compares the file with that copy. Tests that loop over several
 * cases give each case its own prefix and clear the shared message box first.
 */
#include "messenger/frm_aim.h"
#include "messenger/preview_box.h"
#include "messenger/screen_name_list.h"
#include "messenger/user_settings.h"
#include "platform/widgets/command_button.h"
#include "support/scripted_colour_dialog.h"
#include "support/scripted_font_dialog.h"
#include "support/scripted_message_box.h"
#include "support/wine_scratch.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

namespace tintora {
namespace {

using platform::testing::fixture;
using platform::testing::linesOf;
using platform::testing::ScratchPrefix;

// UTF-8 for a name with U+00EB and U+674E. The registry file writes these as \xeb and \x674e,
// without padding, because a space and not a hex digit follows each.
const std::string kZoe = "Zo\xC3\xAB \xE6\x9D\x8E x";
// The start of a key header, left open so that a test can add the name and the closing bracket.
// Four backslashes here are two in the file, which stand for one separator.
const std::string kUsersInFile =
    "[Software\\\\America Online\\\\AOL Instant Messenger (TM)\\\\CurrentVersion\\\\Users\\\\";

// The window on a copy of a registry file that Wine wrote.
class WinePrefixTest : public ::testing::Test {
protected:
    // Keeps the text as the baseline for changedLines() before the window can write anything.
    FrmAim& open(const std::string& userReg) {
        original = userReg;
        scratch.putUser(userReg);
        store = scratch.store();
        window = std::make_unique<FrmAim>(*store, colourDialog, fontDialog, messages);
        return *window;
    }
    void select(const std::string& name) {
        const auto found = window->List1->findItems(QString::fromStdString(name), Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test goes on with the selection
        // unchanged.
        ASSERT_EQ(found.size(), 1) << name;
        window->List1->setCurrentItem(found.front());
    }
    // The lines of the file that differ from the original, as (was, is) pairs.
    std::vector<std::pair<std::string, std::string>> changedLines() const {
        const auto before = linesOf(original);
        const auto after = linesOf(scratch.user());
        // Lines are paired by position, so the result means something only while a save replaces
        // lines and neither adds nor removes them. A different count is reported here, and the
        // loop then stops at the shorter file.
        EXPECT_EQ(before.size(), after.size());
        std::vector<std::pair<std::string, std::string>> changed;
        for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            if (before[i] != after[i])
                changed.emplace_back(before[i], after[i]);
        return changed;
    }

    ScratchPrefix scratch;
    std::string original;
    std::unique_ptr<platform::WineRegistryStore> store;
    platform::ScriptedColourDialog colourDialog;
    platform::ScriptedFontDialog fontDialog;
    platform::ScriptedMessageBox messages;
    // Declared last and so destroyed first, before the store and the dialogs it was given.
    std::unique_ptr<FrmAim> window;
};

TEST_F(WinePrefixTest, ListsTheScreenNamesInReverseAndLoadsEach) {
    FrmAim& form = open(fixture("after-reg-add.user.reg"));
    ASSERT_EQ(form.List1->count(), 3);
    EXPECT_EQ(form.List1->item(0)->text().toStdString(), kZoe);
    EXPECT_EQ(form.List1->item(1)->text(), "Bob Smith");
    EXPECT_EQ(form.List1->item(2)->text(), "alice");
    // Nothing is selected at the start, so the preview shows the default white until a name is
    // picked.
    EXPECT_TRUE(form.List1->selectedItems().isEmpty());
    EXPECT_EQ(form.Text1->backColour(), 16777215);

    select("Bob Smith");
    EXPECT_EQ(form.Text1->backColour(), 0xC0FFEE);
    EXPECT_EQ(form.Text1->foreColour(), 0x800000);
    EXPECT_EQ(form.Text1->fontName(), "Times New Roman");
    EXPECT_EQ(form.Text1->fontSize(), 12);
    EXPECT_FALSE(form.Text1->fontBold()); // style 6 is plain
    EXPECT_FALSE(form.Text1->fontItalic());

    select(kZoe); // only a face and a window colour stored
    // The stored window colour is 0, while the default is white, so a stored zero must not be
    // taken for a missing value.
    EXPECT_EQ(form.Text1->backColour(), 0);
    EXPECT_EQ(form.Text1->foreColour(), 0);
    EXPECT_EQ(form.Text1->fontName(), "MS Gothic");
    EXPECT_EQ(form.Text1->fontSize(), 12);
}

TEST_F(WinePrefixTest, SavesChangeOnlyTheirValuesAndReadBackThroughAFreshStore) {
    FrmAim& form = open(fixture("aim-users.user.reg"));
    select("alice");
    // The dialog's answer is queued before the click that asks for it. Its 14.25 points are stored
    // as 14, which is 0000000e below, and bold with italic gives style 3.
    fontDialog.answers = {platform::FontChoice{"Liberation Serif", 14.25, true, true}};
    form.cmdFont->click();
    form.Command1->click();
    const auto fontLines = changedLines();
    // The font save touches five lines: the key's two time lines come first, the header with its
    // stamp at index 0, and the three values follow at 2 to 4 in file order.
    ASSERT_EQ(fontLines.size(), 5u);
    EXPECT_EQ(fontLines[2].second, "\"FontFace\"=\"Liberation Serif\"\n");
    EXPECT_EQ(fontLines[3].second, "\"FontSize\"=dword:0000000e\n");
    EXPECT_EQ(fontLines[4].second, "\"FontStyle\"=dword:00000003\n");
    EXPECT_EQ(fontLines[0].first.rfind(kUsersInFile + "alice\\\\IM] ", 0), 0u);

    // Moves the baseline past the font save, so the next comparison shows only what the colour
    // save changed.
    original = scratch.user();
    // The swap changes just the preview, and the file follows with the save. Red text on white
    // becomes white text on red, so FontColor turns to 00ffffff and WindowColor to 000000ff.
    form.cmdSwap->click();
    form.cmdSave->click();
    const auto colourLines = changedLines();
    // The scratch clock stands still: the key's time lines are as the font save left them.
    ASSERT_EQ(colourLines.size(), 2u);
    EXPECT_EQ(colourLines[0].second, "\"FontColor\"=dword:00ffffff\n");
    EXPECT_EQ(colourLines[1].second, "\"WindowColor\"=dword:000000ff\n");
    EXPECT_TRUE(messages.shown.empty());

    const auto fresh = scratch.store();
    // A second window on its own store cannot borrow anything from the first one's preview. It
    // therefore shows size 14 as stored, not the 14.25 that was chosen.
    FrmAim reread(*fresh, colourDialog, fontDialog, messages);
    const auto found = reread.List1->findItems("alice", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    reread.List1->setCurrentItem(found.front());
    EXPECT_EQ(reread.Text1->backColour(), 0x0000FF);
    EXPECT_EQ(reread.Text1->foreColour(), 0xFFFFFF);
    EXPECT_EQ(reread.Text1->fontName(), "Liberation Serif");
    EXPECT_EQ(reread.Text1->fontSize(), 14);
    EXPECT_TRUE(reread.Text1->fontBold());
    EXPECT_TRUE(reread.Text1->fontItalic());
}

TEST_F(WinePrefixTest, ANameBeyondAsciiIsSavedUnderItsOwnKey) {
    FrmAim& form = open(fixture("aim-users.user.reg"));
    select(kZoe);
    form.Text1->setFontSize(11.5);
    form.Command1->click();
    EXPECT_TRUE(messages.shown.empty());
    const std::string user = scratch.user();
    // The header as the file spells it, with the escaped name. Finding it first lets the next
    // search start at this key, so equal lines in earlier keys do not count.
    const std::size_t block = user.find(kUsersInFile + "Zo\\xeb \\x674e x\\\\IM]");
    ASSERT_NE(block, std::string::npos);
    // 11.5 rounds to the even 12, written as 0000000c.
    EXPECT_NE(user.find("\"FontSize\"=dword:0000000c\n\"FontStyle\"=dword:00000000\n", block),
              std::string::npos);
}

TEST_F(WinePrefixTest, AFontFaceWithNoDataStillLoadsSizeAndStyle) {
    // Written by hand so that "broken" has a face with no bytes between two good values: size
    // 0x14, which is 20, and style 2, which is bold.
    FrmAim& form = open("WINE REGISTRY Version 2\n\n#arch=win64\n\n" + kUsersInFile +
                        "alice\\\\IM] 1797899901\n\"FontSize\"=dword:0000000a\n\n" + kUsersInFile +
                        "broken\\\\IM] 1797899901\n\"FontColor\"=dword:000000ff\n"
                        "\"FontFace\"=hex(1):\n\"FontSize\"=dword:00000014\n"
                        "\"FontStyle\"=dword:00000002\n");
    select("alice");
    // Puts a face other than the default into the preview, so that Times New Roman after the next
    // selection shows the name was reset and not simply left alone.
    form.Text1->setFontName("Arial");
    select("broken");
    EXPECT_EQ(form.Text1->foreColour(), 0xFF);
    EXPECT_EQ(form.Text1->fontName(), "Times New Roman");
    EXPECT_EQ(form.Text1->fontSize(), 20);
    EXPECT_TRUE(form.Text1->fontBold());
}

TEST_F(WinePrefixTest, ASaveThatWritesNothingSaysWhichSettingsAndWhy) {
    // "nokey" has no "IM" key below it.
    FrmAim& form =
        open(fixture("aim-users.user.reg") + "\n" + kUsersInFile + "nokey] 1797899901\n");
    // The name is listed because its own key exists, even though the settings key below it does
    // not.
    select("nokey");
    form.cmdSave->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(
        messages.shown[0].text.find("\"nokey\" were not saved: background color, text color."),
        std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("no \"IM\" settings key"), std::string::npos);
    EXPECT_EQ(scratch.user(), original);

    // A running Wine server holds the prefix: nothing is written. Style and
    // face are as stored already, so only the size is lost.
    select("alice");
    // The lock file sits in a folder named after the prefix, below the scratch "locks" folder, so
    // holding it looks like a server running for this prefix alone.
    const auto lockFile =
        scratch.root() / "locks" / platform::testing::serverDirName(scratch.prefix()) / "lock";
    std::filesystem::create_directories(lockFile.parent_path());
    {
        // The holder lives only to the end of this block; the save after it needs the lock to be
        // free again.
        platform::testing::LockHolder server(lockFile);
        ASSERT_TRUE(server.held());
        form.Text1->setFontSize(20);
        form.Command1->click();
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].shownTitle(), "Aim Tintora");
    EXPECT_NE(
        messages.shown[1].text.find("\"alice\" were not saved: font size.\n\nWine is running"),
        std::string::npos)
        << messages.shown[1].text;
    // The whole text is compared, so a partly written save would be noticed too.
    EXPECT_EQ(scratch.user(), original);

    // With the server gone the same save works, silently.
    form.Command1->click();
    // Still two messages, both from the earlier failures.
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(scratch.user().find("\"FontSize\"=dword:00000014"), std::string::npos);
}

TEST_F(WinePrefixTest, ASaveThatWineRefusesIsSaidEvenWhenTheFileHoldsItsValues) {
    FrmAim& form = open(fixture("aim-users.user.reg"));
    select("alice");
    const auto lockFile =
        scratch.root() / "locks" / platform::testing::serverDirName(scratch.prefix()) / "lock";
    std::filesystem::create_directories(lockFile.parent_path());
    // Held to the end of the test, so that both saves below meet the lock.
    platform::testing::LockHolder server(lockFile);
    ASSERT_TRUE(server.held());
    // The colours and the font as stored: every value reads back as written.
    form.cmdSave->click();
    form.Command1->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& message : messages.shown) {
        // No value is lost here, so the message says "not written" rather than "not saved"
        // followed by a list of settings.
        EXPECT_NE(message.text.find("\"alice\" were not written"), std::string::npos)
            << message.text;
        EXPECT_NE(message.text.find("Wine is running"), std::string::npos) << message.text;
    }
    EXPECT_EQ(scratch.user(), original);
}

TEST_F(WinePrefixTest, ASaveThatAnotherProgramStopsSaysWhy) {
    struct Case {
        std::string what;
        std::string reason;
    };
    const Case cases[] = {
        {"another writer holds the prefix",
         "Another program is saving into this registry; save again in a moment."},
        {"another program keeps rewriting the file",
         "Another program kept changing the registry file while it was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::testing::ScratchPrefix prefix;
        prefix.putUser(fixture("aim-users.user.reg"));
        int rewrites = 0;
        // The callback is the store's clock. It always returns the same time, and rewriting the
        // file is its side effect.
        const auto rewriting = prefix.store([&] {
            // Each time the store has read the file, it changes on disk.
            std::string text = prefix.user();
            // 18 is the length of the searched text, so the replacement hits exactly the eight hex
            // digits after it. Switching between 1 and 2 makes each rewrite differ from the one
            // before.
            text.replace(text.find("\"FontColor\"=dword:") + 18, 8,
                         rewrites++ % 2 == 0 ? "00000001" : "00000002");
            prefix.putUser(text);
            return platform::testing::ScratchPrefix::kClock;
        });
        const auto plain = prefix.store();
        // Picks the second case by its address, which works because c is a reference into the
        // array and not a copy.
        const bool rewritten = &c == &cases[1];
        platform::WineRegistryStore& used = rewritten ? *rewriting : *plain;
        messages.shown.clear();
        FrmAim form(used, colourDialog, fontDialog, messages);
        const auto found = form.List1->findItems("alice", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form.List1->setCurrentItem(found.front());
        form.Text1->setFontSize(20);

        // The leading :: is needed, since plain open would find the fixture's own method.
        const int writer = ::open(prefix.prefix().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        // flock belongs to the open file description, so this lock can also hold off a store in
        // the same process. It is taken after the window has loaded and goes away when the
        // descriptor is closed.
        if (!rewritten) {
            ASSERT_EQ(::flock(writer, LOCK_EX), 0);
        }
        form.Command1->click();
        ::close(writer);

        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "These settings of \"alice\" were not saved: font size.\n\n" + c.reason);
        // Searches for 0x14, the size 20 set above, which must not have reached the file in either
        // case.
        EXPECT_EQ(prefix.user().find("\"FontSize\"=dword:00000014"), std::string::npos);
    }
}

TEST_F(WinePrefixTest, AServerFolderFileThatIsNoFileLeavesTheSavePrompt) {
    // Where Debian's Wine names its server folder, a pipe that nobody writes
    // or an endless device: the lookup neither waits for it nor reads it all.
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "/dev/zero");
        platform::testing::ScratchPrefix prefix;
        prefix.putUser(fixture("aim-users.user.reg"));
        const auto place = prefix.prefix() / "wineserver";
        if (pipe)
            ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", place);
        const auto store = prefix.store();
        messages.shown.clear();
        FrmAim form(*store, colourDialog, fontDialog, messages);
        const auto found = form.List1->findItems("alice", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form.List1->setCurrentItem(found.front());
        form.Text1->setFontSize(20);
        ::alarm(30); // a save that hangs ends the test run instead
        form.Command1->click();
        ::alarm(0);
        // The odd file must not count as a failure either: the save goes through without a
        // message.
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_NE(prefix.user().find("\"FontSize\"=dword:00000014"), std::string::npos);
    }
}

TEST_F(WinePrefixTest, AFileThatCannotBeReadLeavesTheListEmptyAndSaysWhyOnce) {
    // make prepares the user file in an otherwise fresh prefix; reason is a piece of the text that
    // the message has to contain.
    struct Case {
        std::string what;
        std::function<void(const ScratchPrefix&)> make;
        std::string reason; // empty: nothing to say
    };
    const Case cases[] = {
        {"no file", [](const ScratchPrefix&) {}, ""},
        {"a dangling link",
         [](const ScratchPrefix& s) {
             // The first argument is the target, which is never created, so the link leads
             // nowhere.
             std::filesystem::create_symlink(s.root() / "nowhere.reg", s.userFile());
         },
         "a link to a file that is not there"},
        {"a link loop",
         [](const ScratchPrefix& s) {
             // Two links that point at each other, so following either one never reaches a file.
             std::filesystem::create_symlink(s.prefix() / "other.reg", s.userFile());
             std::filesystem::create_symlink(s.userFile(), s.prefix() / "other.reg");
         },
         "leads round in a loop"},
        {"a folder",
         [](const ScratchPrefix& s) { std::filesystem::create_directory(s.userFile()); },
         "is not a file"},
        {"over the size limit",
         [](const ScratchPrefix& s) {
             s.putUser(fixture("aim-users.user.reg"));
             // Stretches a good file to one byte above the limit, the nearest size that has to be
             // refused.
             std::filesystem::resize_file(s.userFile(),
                                          platform::WineRegistryStore::kMaxFileSize + 1);
         },
         "larger than Chromaset reads"},
        {"a file Wine refuses",
         [](const ScratchPrefix& s) { s.putUser("\xEF\xBB\xBF" + fixture("aim-users.user.reg")); },
         "not one that Wine would load"},
        {"unreadable",
         [](const ScratchPrefix& s) {
             s.putUser(fixture("aim-users.user.reg"));
             // The permissions go last, because the file has to be written first.
             std::filesystem::permissions(s.userFile(), std::filesystem::perms::none);
         },
         "may not be read"},
    };
    for (const Case& c : cases) {
        if (c.what == "unreadable" && ::geteuid() == 0)
            continue; // permissions do not stop root
        SCOPED_TRACE(c.what);
        ScratchPrefix prefix;
        c.make(prefix);
        const auto reader = prefix.store();
        messages.shown.clear();
        FrmAim form(*reader, colourDialog, fontDialog, messages);
        // Pending events run before the checks, so a message that arrives through the event loop
        // is counted as well.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.List1->count(), 0);
        if (c.reason.empty()) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find(c.reason), std::string::npos)
            << messages.shown[0].text;
        // Undo and another round of events must not bring the same message up again.
        form.cmdUndo->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.shown.size(), 1u);
    }
}

TEST_F(WinePrefixTest, ASaveThroughADanglingLinkSaysSo) {
    FrmAim& form = open(fixture("aim-users.user.reg"));
    select("alice");
    // The file is replaced by the link after the window has loaded, so only the save runs into it.
    std::filesystem::remove(scratch.userFile());
    std::filesystem::create_symlink(scratch.root() / "nowhere.reg", scratch.userFile());
    form.cmdSave->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("a link to a file that is not there"), std::string::npos)
        << messages.shown[0].text;
    // The save must not create the link's target by writing through it.
    EXPECT_FALSE(std::filesystem::exists(scratch.root() / "nowhere.reg"));
}

TEST_F(WinePrefixTest, AMissingPrefixShowsAnEmptyListAndTheDefaults) {
    const auto missing = scratch.root() / "no-prefix";
    platform::WineRegistryStore nowhere(platform::WineRegistryPaths::ofPrefix(missing),
                                        scratch.lockPlaces());
    FrmAim form(nowhere, colourDialog, fontDialog, messages);
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Text1->backColour(), 16777215);
    EXPECT_EQ(form.Text1->fontName(), "Times New Roman");
    form.cmdSave->click();
    EXPECT_EQ(messages.shown.size(), 1u);
    // Neither opening the window nor the failed save may create the prefix folder.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace tintora
