// Crash safety of registry writes: a writing process is killed with SIGKILL
// at random moments, a few hundred times, on a copy of a real user.reg. After
// every kill the file must parse as Wine reads it and hold the old value or the
// new one, with no line changed but the value's and its key's time lines; a
// write that then runs to its end leaves no temporary file behind.
#include "support/wine_scratch.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

using testing::fixture;
using testing::linesOf;
using testing::ScratchPrefix;

const std::vector<std::string> kAliceIm = {
    "Software", "America Online", "AOL Instant Messenger (TM)", "CurrentVersion", "Users", "alice",
    "IM"};
const std::string kAlicePath =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users\\alice\\IM";

std::int32_t writeFontSize(RegistryStore& store, std::uint32_t size) {
    RegistryKey key = 0;
    std::int32_t status =
        store.openKey(registry_root::CurrentUser, kAlicePath, registry_access::Write, key);
    if (status != 0)
        return status;
    std::byte data[4];
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<std::byte>(size >> (8 * i));
    status = store.setValue(key, "FontSize", registry_type::Dword, data, 4);
    store.closeKey(key);
    return status;
}

// The FontSize of alice in a file's text, read as Wine would read the file.
struct Reading {
    bool accepted = false;
    std::optional<std::uint32_t> fontSize;
    std::set<std::size_t> allowedLines; // the value's line and its key's time lines
};

Reading readFile(const std::string& bytes) {
    WineRegistryFile file = parseWineRegistry(bytes);
    Reading reading;
    reading.accepted = file.accepted();
    RegistryTreeKey* key = file.root.find(kAliceIm);
    if (key == nullptr)
        return reading;
    for (const KeyBlock& block : key->blocks()) {
        reading.allowedLines.insert(block.headerLine);
        if (block.timeLine)
            reading.allowedLines.insert(*block.timeLine);
    }
    if (const auto value = key->findValue("FontSize"); value && value->data.size() == 4) {
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i)
            size = size << 8 | std::to_integer<std::uint32_t>(value->data[std::size_t(i)]);
        reading.fontSize = size;
        if (value->span)
            reading.allowedLines.insert(value->span->firstLine);
    }
    return reading;
}

std::vector<std::string> temporaryFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string() != "user.reg" &&
            entry.path().filename().string() != "system.reg")
            names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(WineRegistryCrash, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    ScratchPrefix scratch;
    scratch.putUser(fixture("after-reg-add.user.reg"));
    // The key's time moves on with every write, so its lines change each time.
    std::uint64_t tick = ScratchPrefix::kClock;
    const auto clock = [&tick] {
        return tick += 10'000'000;
    };

    // How long one whole write takes here, to spread the kills over it.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(writeFontSize(*scratch.store(clock), 1), 0);
    // A write slowed by a busy disk would stretch every round; the kills need
    // only spread over the write's first milliseconds and some past its end.
    const auto writeTime =
        std::min<std::chrono::microseconds>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now() - started),
                                            std::chrono::milliseconds(40));

    std::mt19937 random(20261222);
    std::uniform_int_distribution<long> delay(0, 2 * writeTime.count() + 500);
    int keptOld = 0, tookNew = 0, leftTemporary = 0;
    std::uint32_t current = 1;

    for (std::uint32_t round = 0; round < 300; ++round) {
        const std::string before = scratch.user();
        const std::uint32_t next = 1000 + round;
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            writeFontSize(*scratch.store(clock), next);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const std::string after = scratch.user();
        const Reading reading = readFile(after);
        ASSERT_TRUE(reading.accepted) << "round " << round;
        ASSERT_TRUE(reading.fontSize == current || reading.fontSize == next) << "round " << round;
        (reading.fontSize == current ? keptOld : tookNew) += 1;
        const std::vector<std::string> oldLines = linesOf(before);
        const std::vector<std::string> newLines = linesOf(after);
        ASSERT_EQ(newLines.size(), oldLines.size()) << "round " << round;
        for (std::size_t line = 0; line < newLines.size(); ++line) {
            if (newLines[line] != oldLines[line]) {
                ASSERT_TRUE(reading.allowedLines.count(line))
                    << "round " << round << ", line " << line << ": " << newLines[line];
            }
        }
        if (!temporaryFilesIn(scratch.prefix()).empty())
            ++leftTemporary;

        // The next write that runs to its end clears what the killed one left.
        current = next + 1000;
        ASSERT_EQ(writeFontSize(*scratch.store(clock), current), 0) << "round " << round;
        ASSERT_EQ(readFile(scratch.user()).fontSize, current);
        ASSERT_EQ(temporaryFilesIn(scratch.prefix()), std::vector<std::string>{})
            << "round " << round;
    }
    // The kills must have fallen both before and after the rename.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(tookNew, 0);
    std::cout << "kills: " << keptOld << " kept the old value, " << tookNew
              << " found the new one, " << leftTemporary << " left a temporary file\n";
}

} // namespace
} // namespace tintora::platform
