/*
 * Puts broken, hostile or busy Wine prefixes in front of the registry store and checks what it
 * answers and which bytes remain in user.reg. A test fills a ScratchPrefix, acts through a store
 * made for it and then compares the raw file, since a status alone would not show a damaged line.
 * LockHolder plays the running server. Where something must happen in the middle of a write, the
 * test hands the store a clock function, which the store calls while it makes the new text. Fresh
 * stores show that a value has reached the disk.
 */
#include "platform/api/hex_digit.h"
#include "registry/mod_registry.h"
#include "support/wine_scratch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

using namespace std::string_literals;
using testing::fixture;
using testing::LockHolder;
using testing::lockOwnerSeenFromOutside;
using testing::ScratchPrefix;
using testing::serverDirName;

// The key of aim-users.user.reg where FontSize starts out as 10. Paths given to the store have
// single backslashes; inside the file they are doubled.
const std::string kAlice =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users\\alice\\IM";

std::int32_t writeFontSize(RegistryStore& store, std::uint32_t size,
                           const std::string& keyPath = kAlice) {
    return testing::writeDword(store, keyPath, "FontSize", size);
}

std::optional<std::uint32_t> readFontSize(RegistryStore& store,
                                          const std::string& keyPath = kAlice) {
    return testing::readDword(store, keyPath, "FontSize");
}

// The fixture with alice's FontSize as the store writes it at its standing clock.
std::string aliceWithFontSize(std::string text, const std::string& hexSize) {
    // Both searches take the first match, so this relies on alice's block and her 0000000a
    // standing before any equal text. If either is absent, find gives npos and replace throws
    // std::out_of_range, which fails the test.
    const std::string header = "IM] 1797899901\n#time=1dd91acbefb97fe\n";
    text.replace(text.find(header), header.size(), "IM] 1797901299\n#time=1dd91b00012d687\n");
    const std::string line = "\"FontSize\"=dword:0000000a";
    text.replace(text.find(line), line.size(), "\"FontSize\"=dword:000000" + hexSize);
    return text;
}

// Changes the first occurrence only. A text that isn't there makes replace throw, so a changed
// fixture can't quietly turn a case into a comparison of unchanged text.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::vector<std::string> temporaryFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Matches .tmp anywhere in the name. Folder order is unspecified, so the result can be
        // compared with an empty list or a single name, but a longer list would have to be sorted
        // first.
        if (name.find(".tmp") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(WineRegistrySafety, AFileWineWouldRejectIsNeitherServedNorRewritten) {
    const std::string aim = fixture("aim-users.user.reg");
    // Starts at the line feed that ends the first line, so a case can swap the signature line and
    // keep the rest of the good file.
    const std::string body = aim.substr(aim.find('\n'));
    struct Case {
        std::string what;
        std::string user;
        std::string machine;
    };
    // In the last case neither file is malformed: the user file says win32, the machine file
    // win64, and it is the disagreement that must be refused.
    const Case cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + aim, ""},
        {"another version", "WINE REGISTRY Version 3" + body, ""},
        {"a first line with a trailing blank", "WINE REGISTRY Version 2 " + body, ""},
        {"an empty file", "", ""},
        {"an unknown architecture", edited(aim, "#arch=win64", "#arch=win65"), ""},
        {"an architecture other than the prefix's", edited(aim, "#arch=win64", "#arch=win32"),
         "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchPrefix scratch;
        scratch.putUser(c.user);
        if (!c.machine.empty()) {
            testing::writeBytes(scratch.machineFile(), c.machine);
        }
        const auto store = scratch.store();
        RegistryKey key = 0;
        // An empty path opens the root of the user's tree, so a refusal comes from the file as a
        // whole and not from a missing key.
        EXPECT_EQ(store->openKey(registry_root::CurrentUser, "", registry_access::Read, key),
                  registry_status::BadDatabase);
        std::string list;
        EXPECT_EQ(modRegistry::ListSubKeys(*store, "HKCU", "Software", list),
                  registry_status::BadDatabase);
        EXPECT_NE(writeFontSize(*store, 20), 0);
        EXPECT_EQ(scratch.user(), c.user);
        EXPECT_TRUE(temporaryFilesIn(scratch.prefix()).empty());
    }
    // The architecture check needs the prefix's own: matching it, or CR LF
    // at the end of the first line, is fine.
    ScratchPrefix scratch;
    scratch.putUser("WINE REGISTRY Version 2\r\n#arch=win32\r\n[Software\\\\X]\r\n\"a\"=\"b\"\r\n");
    testing::writeBytes(scratch.machineFile(), "WINE REGISTRY Version 2\n#arch=win32\n");
    RegistryKey key = 0;
    EXPECT_EQ(scratch.store()->openKey(registry_root::CurrentUser, "Software\\X",
                                       registry_access::Read, key),
              0);
}

TEST(WineRegistrySafety, HostileContentNeitherCrashesNorCostsOtherLines) {
    std::string junk;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 65536; ++i) {
        // Unsigned arithmetic wraps at 2^32, so the fixed seed gives the same 65536 bytes in each
        // run and a failure can be repeated. The top byte is taken because the low bits of such a
        // generator repeat after short cycles.
        seed = seed * 1103515245 + 12345;
        junk += static_cast<char>(seed >> 24);
    }
    // Among these are very long lines, cut escapes, a type number too large for 32 bits and a list
    // cut off at the end of the file. The last entry needs the s suffix: a plain literal would end
    // at its first zero byte.
    const std::string cases[] = {
        "[Software\\\\Huge]\n\"line\"=\"" + std::string(4 << 20, 'x') + "\"\n",
        "[Software\\\\Huge]\n\"hex\"=hex:" + std::string(1 << 20, '0') + "\n",
        "[" + std::string(100000, '[') + "\n",
        "[Software\\\\Bad]\n\"a\"=\"\\x\n\"b\"=\"\\\n\"c\"=\"\\\"\n@=\n\"d\"=hex(:01\n\"e\"=hex("
        "ffffffffff):01\n",
        "[Software\\\\Cut]\n\"t\"=hex:01,02,\\",
        // Deeper than keys nest: dropped as a malformed key, and never a
        // recursion as deep as the file.
        "[" +
            [] {
                std::string path;
                for (int i = 0; i < 200000; ++i) {
                    path += "a\\\\";
                }
                return path;
            }() +
            "end]\n\"x\"=\"y\"\n",
        junk,
        "[Software\\\\Nul]\n\"n\"=\"a\0b\"\n\0\0\0\n\"m\"=dword:\0 1\n"s,
    };
    for (const std::string& tail : cases) {
        SCOPED_TRACE(tail.substr(0, 40));
        ScratchPrefix scratch;
        const std::string original = fixture("aim-users.user.reg") + "\n" + tail;
        scratch.putUser(original);
        const auto store = scratch.store();
        std::string list;
        EXPECT_EQ(modRegistry::ListSubKeys(*store, "HKCU", "Software", list), 0);
        EXPECT_EQ(readFontSize(*store), 10u);
        ASSERT_EQ(writeFontSize(*store, 20), 0);
        // Compares the whole file, tail included: bytes the parser can't make sense of must be
        // carried through a write and not dropped. The size 20 is hexadecimal 14.
        EXPECT_EQ(scratch.user(), aliceWithFontSize(original, "14"));
        EXPECT_EQ(readFontSize(*scratch.store()), 20u);
    }
}

// Link keys whose targets go through further links, six to a path and
// fourteen deep (the longest chain Wine follows): following them all would
// take 6^14 steps. The store gives
// up on such a link (it leads nowhere) after a bounded look.
TEST(WineRegistrySafety, LinksMadeToBranchWithoutEndCostABoundedLook) {
    // Spells a target as a registry link value: type 6, the path in UTF-16 with the low byte
    // first, and no closing zero. The leading backslash becomes 5c,00 and the R after it ,52,00. A
    // fixed high byte of 00 is enough because these paths are plain ASCII.
    const auto linkValue = [](const std::string& path) {
        std::string line = "\"SymbolicLinkValue\"=hex(6):";
        const std::string full = "\\Registry\\User\\S-1-5-21-0-0-0-1000" + path;
        for (std::size_t i = 0; i < full.size(); ++i) {
            line +=
                (i > 0 ? "," : "") + lowerHexDigits(static_cast<unsigned char>(full[i]), 2) + ",00";
        }
        return line;
    };
    std::string text = "WINE REGISTRY Version 2\n";
    // A14 gets an empty path and so points at the user's root itself. A13 names A14 six times
    // over: each one leads back to the root, where the next A14 is found again. A0 needs A1 six
    // times, each of those needs A2 six times, and so on, which multiplies to 78364164096 steps.
    for (int level = 0; level <= 14; ++level) {
        std::string path;
        if (level < 14) {
            for (int i = 0; i < 6; ++i) {
                path += "\\A" + std::to_string(level + 1);
            }
        }
        text += "\n[A" + std::to_string(level) + "] 1700000000\n#link\n" + linkValue(path) + "\n";
    }
    // Lies directly under the root, so a link followed by Plain finds it only if the link was
    // followed to its end.
    text += "\n[Plain] 1700000000\n\"v\"=dword:00000001\n";
    ScratchPrefix scratch;
    scratch.putUser(text);
    ::alarm(120); // a look without end ends the test run instead
    const auto store = scratch.store();
    EXPECT_EQ(testing::readDword(*store, "A14\\Plain", "v"), 1u); // a link to the root
    EXPECT_EQ(testing::readDword(*store, "A13\\Plain", "v"), 1u); // six steps to it
    EXPECT_EQ(testing::readDword(*store, "A0\\Plain", "v"), std::nullopt);
    EXPECT_EQ(testing::writeDword(*store, "A0\\Plain", "v", 2), registry_status::NotFound);
    ::alarm(0);
}

TEST(WineRegistrySafety, SomethingOtherThanAFileIsNeverReadNorReplaced) {
    struct Case {
        std::string what;
        std::function<void(const ScratchPrefix&)> make;
        std::int32_t expected;
    };
    // The kind of file has to be known before its content is read: opening a pipe that has no
    // writer would block, and /dev/zero never comes to an end. The broken links have statuses of
    // their own, which sets them apart from a user file that is simply absent.
    const Case cases[] = {
        {"no file", [](const ScratchPrefix&) {}, registry_status::NotFound},
        {"a folder",
         [](const ScratchPrefix& s) { std::filesystem::create_directory(s.userFile()); },
         registry_status::NotRegularFile},
        {"a pipe", [](const ScratchPrefix& s) { ::mkfifo(s.userFile().c_str(), 0600); },
         registry_status::NotRegularFile},
        {"a device",
         [](const ScratchPrefix& s) { std::filesystem::create_symlink("/dev/zero", s.userFile()); },
         registry_status::NotRegularFile},
        {"a dangling link",
         [](const ScratchPrefix& s) {
             std::filesystem::create_symlink(s.root() / "nowhere.reg", s.userFile());
         },
         registry_status::DanglingLink},
        {"a link loop",
         [](const ScratchPrefix& s) {
             std::filesystem::create_symlink(s.userFile(), s.userFile());
         },
         registry_status::LinkLoop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchPrefix scratch;
        c.make(scratch);
        const auto store = scratch.store();
        RegistryKey key = 0;
        EXPECT_EQ(store->openKey(registry_root::CurrentUser, "", registry_access::Write, key),
                  c.expected);
        EXPECT_NE(
            store->setValue(registry_root::CurrentUser, "x", registry_type::String, nullptr, 0), 0);
        // The overload with an error code is needed because looking through the link loop fails,
        // and the other overload would throw.
        std::error_code error;
        EXPECT_FALSE(std::filesystem::is_regular_file(scratch.userFile(), error));
        EXPECT_FALSE(std::filesystem::exists(scratch.root() / "nowhere.reg"));
    }
}

TEST(WineRegistrySafety, AWriteReplacesTheFileWholeAndKeepsItsMode) {
    ScratchPrefix scratch;
    const std::string original = fixture("aim-users.user.reg");
    scratch.putUser(original);
    std::filesystem::permissions(scratch.userFile(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
    struct stat before {};
    ::stat(scratch.userFile().c_str(), &before);

    // A writer killed mid-way left its temporary file; a live one's stays.
    const pid_t dead = ::fork();
    // The child leaves through _exit, which skips the exit handlers and buffered output it shares
    // with the test. Waiting for it then removes the zombie, whose number would still count as an
    // existing process.
    if (dead == 0) {
        ::_exit(0);
    }
    ::waitpid(dead, nullptr, 0);
    // The number in the name is the writer's process id. This test's parent serves as the live
    // writer: it exists, and its id is not the test's own.
    const std::string stale = ".user.reg.tintora-" + std::to_string(dead) + "-1.tmp";
    const std::string live = ".user.reg.tintora-" + std::to_string(::getppid()) + "-1.tmp";
    testing::writeBytes(scratch.prefix() / stale, "torn");
    testing::writeBytes(scratch.prefix() / live, "busy");

    ASSERT_EQ(writeFontSize(*scratch.store(), 20), 0);
    struct stat after {};
    ::stat(scratch.userFile().c_str(), &after);
    // A new inode shows that the file was replaced by another one and not overwritten in place,
    // where a crash could leave half of it.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(scratch.user(), aliceWithFontSize(original, "14"));
    EXPECT_EQ(temporaryFilesIn(scratch.prefix()), std::vector<std::string>{live});
}

TEST(WineRegistrySafety, AWriteGoesThroughALinkToItsTarget) {
    ScratchPrefix scratch;
    const std::string original = fixture("aim-users.user.reg");
    std::filesystem::create_directories(scratch.root() / "elsewhere");
    const auto target = scratch.root() / "elsewhere" / "real.reg";
    testing::writeBytes(target, original);
    std::filesystem::create_symlink("../elsewhere/real.reg", scratch.userFile());

    ASSERT_EQ(writeFontSize(*scratch.store(), 20), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(scratch.userFile()));
    EXPECT_EQ(std::filesystem::read_symlink(scratch.userFile()), "../elsewhere/real.reg");
    EXPECT_EQ(testing::readBytes(target), aliceWithFontSize(original, "14"));
    EXPECT_TRUE(temporaryFilesIn(scratch.prefix()).empty());
    EXPECT_TRUE(temporaryFilesIn(target.parent_path()).empty());
}

TEST(WineRegistrySafety, ARunningWineServerStopsTheWrite) {
    struct Case {
        std::string what;
        std::function<std::filesystem::path(const ScratchPrefix&)> lockFile;
    };
    const Case cases[] = {
        {"upstream's place",
         [](const ScratchPrefix& s) {
             return s.root() / "locks" / serverDirName(s.prefix()) / "lock";
         }},
        {"Debian's place, named in the prefix",
         [](const ScratchPrefix& s) {
             // This lambda has a side effect: it writes the name of the server's folder into the
             // prefix, where the store can learn it. It must therefore run before the store is
             // asked to write.
             testing::writeBytes(s.prefix() / "wineserver", "wine-AbC123");
             return s.root() / "tmp" / "wine-AbC123" / serverDirName(s.prefix()) / "lock";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchPrefix scratch;
        const std::string original = fixture("aim-users.user.reg");
        scratch.putUser(original);
        const auto lockFile = c.lockFile(scratch);
        std::filesystem::create_directories(lockFile.parent_path());
        const auto store = scratch.store();
        {
            LockHolder server(lockFile);
            ASSERT_TRUE(server.held());
            EXPECT_EQ(writeFontSize(*store, 20), registry_status::SharingViolation);
            EXPECT_EQ(scratch.user(), original);
            // Reading stays possible while the server runs. Only the write is refused, as the
            // server would later put its own copy over it.
            EXPECT_EQ(readFontSize(*store), 10u);
        }
        // Once the server is gone (its lock file stays), the write goes through.
        EXPECT_EQ(writeFontSize(*store, 20), 0);
        EXPECT_EQ(scratch.user(), aliceWithFontSize(original, "14"));
    }
}

TEST(WineRegistrySafety, AServerIsFoundWhereverItsTemporaryFolderIs) {
    struct Case {
        std::string what;
        std::string tempDir; // the one place the store is told of
        bool workInFolder;
    };
    // Debian's Wine puts the folder below $TMPDIR as the server found it: a
    // relative one starts at the prefix, and the server's may not be ours,
    // but the server works in its folder.
    const Case cases[] = {
        {"a relative TMPDIR", "relative-tmp", false},
        {"another program's TMPDIR", "/nonexistent-tmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchPrefix scratch;
        const std::string original = fixture("aim-users.user.reg");
        scratch.putUser(original);
        testing::writeBytes(scratch.prefix() / "wineserver", "wine-Else99");
        // The relative folder lies inside the prefix, so a store that resolved it against the
        // test's own working folder would miss the lock. In the other case the lock lies below
        // elsewhere, a place the store is not told of.
        const auto base =
            c.workInFolder ? scratch.root() / "elsewhere" : scratch.prefix() / c.tempDir;
        const auto lockFile = base / "wine-Else99" / serverDirName(scratch.prefix()) / "lock";
        std::filesystem::create_directories(lockFile.parent_path());
        WineRegistryStore store(WineRegistryPaths::ofPrefix(scratch.prefix()),
                                WineLockPlaces{{scratch.root() / "locks"}, {c.tempDir}});
        LockHolder server(lockFile, c.workInFolder);
        ASSERT_TRUE(server.held());
        EXPECT_EQ(writeFontSize(store, 20), registry_status::SharingViolation);
        EXPECT_EQ(scratch.user(), original);
    }
}

// A cleaner of temporary folders may remove a running server's folder, lock
// file and all; the server still works in it and writes its registry back
// when it ends.
TEST(WineRegistrySafety, AServerWhoseFolderWasRemovedStillStopsTheWrite) {
    ScratchPrefix scratch;
    const std::string original = fixture("aim-users.user.reg");
    scratch.putUser(original);
    testing::writeBytes(scratch.prefix() / "wineserver", "wine-Gone42");
    const auto folder =
        scratch.root() / "cleaned" / "wine-Gone42" / serverDirName(scratch.prefix());
    std::filesystem::create_directories(folder);
    const auto store = scratch.store();
    {
        LockHolder server(folder / "lock", true);
        ASSERT_TRUE(server.held());
        // Removing the folder takes away the names only: the holder keeps its open file, its lock
        // and its working folder until it ends. A search by path now finds nothing, so the store
        // has to notice the server itself.
        std::filesystem::remove_all(scratch.root() / "cleaned");
        EXPECT_EQ(writeFontSize(*store, 20), registry_status::SharingViolation);
        EXPECT_EQ(scratch.user(), original);
    }
    // Once that server has ended, the write goes through.
    EXPECT_EQ(writeFontSize(*store, 20), 0);
}

TEST(WineRegistrySafety, TheServerLockIsHeldDuringTheWriteAndNeverCreated) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("aim-users.user.reg"));
    const auto lockFile = scratch.root() / "locks" / serverDirName(scratch.prefix()) / "lock";
    std::filesystem::create_directories(lockFile.parent_path());
    testing::writeBytes(lockFile, "");
    // Starts at -1, which is neither a process id nor the 0 of an unlocked file, so a clock that
    // was never called can't pass the check.
    pid_t ownerDuringWrite = -1;
    // The clock serves as a hook into the middle of the write. The owner is asked for from outside
    // because a process that queries a record lock is not shown the locks it holds itself.
    const auto store = scratch.store([&] {
        ownerDuringWrite = lockOwnerSeenFromOutside(lockFile);
        return ScratchPrefix::kClock;
    });
    ASSERT_EQ(writeFontSize(*store, 20), 0);
    EXPECT_EQ(ownerDuringWrite, ::getpid());
    EXPECT_EQ(lockOwnerSeenFromOutside(lockFile), 0);

    // Where there is no lock file, none is made.
    std::filesystem::remove_all(scratch.root() / "locks");
    std::filesystem::create_directories(scratch.root() / "locks");
    ASSERT_EQ(writeFontSize(*store, 21), 0);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.root() / "locks"));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.root() / "tmp"));
}

TEST(WineRegistrySafety, AServerStartingDuringTheWriteStopsIt) {
    struct Case {
        std::string what;
        // Makes the lock place as a starting server does; gives its lock file.
        std::function<std::filesystem::path(const ScratchPrefix&)> start;
    };
    const Case cases[] = {
        {"at upstream's place",
         [](const ScratchPrefix& s) {
             return s.root() / "locks" / serverDirName(s.prefix()) / "lock";
         }},
        {"at a place that Debian's server names as it starts",
         [](const ScratchPrefix& s) {
             testing::writeBytes(s.prefix() / "wineserver", "wine-Late42");
             return s.root() / "tmp" / "wine-Late42" / serverDirName(s.prefix()) / "lock";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchPrefix scratch;
        const std::string original = fixture("aim-users.user.reg");
        scratch.putUser(original);
        // Declared outside the clock so that the lock outlasts the call and is still held when the
        // store is about to replace the file.
        std::unique_ptr<LockHolder> server;
        // The server starts after the store has found no lock, so the refusal below depends on a
        // second look before the file is replaced.
        const auto store = scratch.store([&] {
            // The clock is read while the new text is made, after the lock check.
            const auto lockFile = c.start(scratch);
            std::filesystem::create_directories(lockFile.parent_path());
            server = std::make_unique<LockHolder>(lockFile);
            return ScratchPrefix::kClock;
        });
        EXPECT_EQ(writeFontSize(*store, 20), registry_status::SharingViolation);
        ASSERT_TRUE(server && server->held());
        EXPECT_EQ(scratch.user(), original);
        EXPECT_TRUE(temporaryFilesIn(scratch.prefix()).empty());
    }
}

TEST(WineRegistrySafety, AnOutsideChangeIsNeverOverwrittenWithStaleContent) {
    ScratchPrefix scratch;
    const std::string original = fixture("aim-users.user.reg");
    scratch.putUser(original);
    const std::string bob = "Software\\America Online\\AOL Instant Messenger "
                            "(TM)\\CurrentVersion\\Users\\Bob Smith\\IM";
    // Plays another program editing Bob's size. The values 0c, 16 and 17 differ from alice's 0a,
    // 14 and 15, so the search doesn't stop at her line.
    const auto changeBob = [&](const std::string& from, const std::string& to) {
        scratch.putUser(edited(scratch.user(), "\"FontSize\"=dword:000000" + from,
                               "\"FontSize\"=dword:000000" + to));
    };

    // Changed after the store read it.
    int calls = 0;
    // One call belongs to one attempt. The first write finds 0 and changes nothing, the second
    // finds 1 and edits the file behind the store's back, and the attempt that follows finds 2 and
    // goes through undisturbed.
    const auto store = scratch.store([&] {
        // Changed again between the store's read and its rename, once.
        if (calls++ == 1) {
            changeBob("16", "17");
        }
        return ScratchPrefix::kClock;
    });
    // This read makes the store load the file, so the edit on the next line leaves it with an old
    // copy.
    EXPECT_EQ(readFontSize(*store), 10u);
    changeBob("0c", "16");
    ASSERT_EQ(writeFontSize(*store, 20), 0);
    // Hexadecimal 16 is the outside edit; 0c would mean that the store had written its old copy
    // back.
    EXPECT_EQ(readFontSize(*store, bob), 0x16u);
    ASSERT_EQ(writeFontSize(*store, 21), 0);
    EXPECT_EQ(readFontSize(*scratch.store(), bob), 0x17u);
    EXPECT_EQ(readFontSize(*scratch.store()), 21u);
}

} // namespace
} // namespace tintora::platform
