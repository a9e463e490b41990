// Writers of this program that save into one prefix at the same time: each
// write builds on the file as the previous one left it, so nothing that was
// reported written is lost, and a writer that cannot get its turn in time
// fails without touching the file.
#include "platform/api/hex_digit.h"
#include "support/wine_scratch.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

using testing::fixture;
using testing::ScratchPrefix;

const std::string kAlice =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users\\alice\\IM";

std::int32_t writeNumber(RegistryStore& store, const std::string& name, std::uint32_t number) {
    return testing::writeDword(store, kAlice, name, number);
}

std::optional<std::uint32_t> readNumber(RegistryStore& store, const std::string& name) {
    return testing::readDword(store, kAlice, name);
}

constexpr int kWritesEach = 500;

// A process that makes its writes as fast as it can; its exit status counts
// the writes that failed.
pid_t startWriter(const ScratchPrefix& scratch, char who) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const auto store = scratch.store(WineRegistryStore::systemFileTime);
        int failures = 0;
        for (int i = 0; i < kWritesEach; ++i) {
            const std::int32_t status = writeNumber(*store, std::string(1, who) + std::to_string(i),
                                                    static_cast<std::uint32_t>(i));
            if (status != 0) {
                std::fprintf(stderr, "write %d of %c failed with %d\n", i, who, status);
                ++failures;
            }
        }
        ::_exit(std::min(failures, 100));
    }
    return pid;
}

TEST(WineRegistryWriters, TwoProcessesWritingAtOnceLoseNothing) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("aim-users.user.reg"));
    const pid_t first = startWriter(scratch, 'A');
    const pid_t second = startWriter(scratch, 'B');
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    for (const pid_t writer : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writes that failed in process " << writer;
    }
    const auto store = scratch.store();
    int lost = 0;
    for (const char who : {'A', 'B'}) {
        for (int i = 0; i < kWritesEach; ++i) {
            const std::string name = std::string(1, who) + std::to_string(i);
            if (readNumber(*store, name) != static_cast<std::uint32_t>(i)) {
                ++lost;
            }
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(readNumber(*store, "FontSize"), 10u);
}

TEST(WineRegistryWriters, AWriterThatCannotGetItsTurnFailsAndLeavesTheFile) {
    ScratchPrefix scratch;
    const std::string original = fixture("aim-users.user.reg");
    scratch.putUser(original);
    const auto store = scratch.store();
    {
        // Another writer holds the prefix for longer than a writer waits.
        const int other = ::open(scratch.prefix().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(writeNumber(*store, "FontSize", 20), registry_status::LockViolation);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
        EXPECT_EQ(scratch.user(), original);
        ::close(other);
    }
    EXPECT_EQ(writeNumber(*store, "FontSize", 20), 0);
    EXPECT_EQ(readNumber(*scratch.store(), "FontSize"), 20u);
}

TEST(WineRegistryWriters, AFileThatKeepsChangingUnderTheWriteIsLeftToTheOtherProgram) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("aim-users.user.reg"));
    // Another program rewrites the file each time the store has read it.
    int rewrites = 0;
    const auto store = scratch.store([&] {
        std::string text = scratch.user();
        const std::string name = "\"FontColor\"=dword:";
        text.replace(text.find(name) + name.size(), 8, lowerHexDigits(++rewrites, 8));
        scratch.putUser(text);
        return ScratchPrefix::kClock;
    });
    EXPECT_EQ(writeNumber(*store, "FontSize", 20), registry_status::Busy);
    EXPECT_GE(rewrites, 2);
    EXPECT_EQ(readNumber(*scratch.store(), "FontSize"), 10u);
    EXPECT_EQ(readNumber(*scratch.store(), "FontColor"), static_cast<std::uint32_t>(rewrites));
}

} // namespace
} // namespace tintora::platform
