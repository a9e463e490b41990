// What reading a registry file costs in memory. A file of ordinary keys, of
// blank lines, of many tiny keys (in order or not), or of one key with many
// tiny values costs at most three times its size and 16 MB more to read.
// A file that takes more memory to read than the process may have: the read
// fails with its own status instead of ending the program, and the file is
// neither lost nor changed. Each case runs in a child process, so that what
// it measures or caps is the read alone.
#include "support/wine_scratch.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

using testing::ScratchPrefix;

constexpr std::size_t kHeadroom = 48u << 20;

long statusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return -1;
}

long virtualKilobytes() {
    return statusKilobytes("VmSize:");
}

// Keys with the values a program keeps, a few short lines each. Written a
// key at a time, so that the test's own heap stays small.
void writeOrdinaryKeys(std::ofstream& out, std::size_t size) {
    std::string text = "WINE REGISTRY Version 2\n\n#arch=win64\n";
    for (std::size_t written = 0, i = 0; written < size; ++i) {
        const std::string n = std::to_string(i);
        text += "\n[Software\\\\Group" + std::to_string(i / 100) + "\\\\Key" + n +
                "] 1797899694\n#time=1dd91ac4388b872\n";
        text += "@=\"Default text of key " + n + "\"\n\"Flags\"=dword:00000001\n";
        text += "\"Path\"=\"C:\\\\windows\\\\lib" + n + ".dll\"\n";
        text += "\"Data\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f\n";
        out << text;
        written += text.size();
        text.clear();
    }
}

void writeBlankLines(std::ofstream& out, std::size_t size) {
    out << "WINE REGISTRY Version 2\n[Software\\\\Blank]\n";
    const std::string blanks(1u << 20, '\n');
    for (std::size_t written = 0; written < size; written += blanks.size())
        out << blanks;
}

// Lines made by lineOf(0), lineOf(1), ... under the header, until size bytes.
template <typename LineOf>
void writeLines(std::ofstream& out, std::size_t size, const char* header, LineOf lineOf) {
    out << header;
    for (std::size_t written = 0, i = 0; written < size; ++i) {
        const std::string line = lineOf(i);
        out << line;
        written += line.size();
    }
}

// Sibling keys of no values, a line of about 19 bytes each, named in the
// order Wine writes them (by name without case).
void writeTinyKeys(std::ofstream& out, std::size_t size) {
    writeLines(out, size, "WINE REGISTRY Version 2\n", [](std::size_t i) {
        const std::string n = std::to_string(i);
        return "[Software\\\\K" + std::string(8 - n.size(), '0') + n + "]\n";
    });
}

// The same keys numbered as a program might write them, not padded: not in
// the registry's order ("K10" comes before "K2"), so that they are found by
// an index.
void writeTinyKeysInNumericOrder(std::ofstream& out, std::size_t size) {
    writeLines(out, size, "WINE REGISTRY Version 2\n",
               [](std::size_t i) { return "[Software\\\\K" + std::to_string(i) + "]\n"; });
}

// One key of values of 13 bytes a line, numbered as a program might write
// them: not in the registry's order, so that they are found by an index.
void writeTinyValues(std::ofstream& out, std::size_t size) {
    writeLines(out, size, "WINE REGISTRY Version 2\n[Software\\\\Tiny]\n",
               [](std::size_t i) { return "\"v" + std::to_string(i) + "\"=\"x\"\n"; });
}

// How far the resident size of a child grows above what it was while the
// store reads the file; nothing where the peak cannot be reset.
std::optional<long> peakKilobytesOfRead(const ScratchPrefix& scratch) {
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const auto store = scratch.store();
        long growth = -1;
        if (std::ofstream("/proc/self/clear_refs") << "5") { // the peak becomes the present size
            const long before = statusKilobytes("VmRSS:");
            RegistryKey key = 0;
            if (store->openKey(registry_root::CurrentUser, "Software", registry_access::Read,
                               key) == registry_status::Success)
                growth = statusKilobytes("VmHWM:") - before;
        }
        [[maybe_unused]] const auto written = ::write(ends[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(ends[1]);
    long growth = -1;
    const bool got = ::read(ends[0], &growth, sizeof growth) == sizeof growth;
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return got && growth >= 0 ? std::optional<long>(growth) : std::nullopt;
}

TEST(WineRegistryMemory, ReadingCostsAtMostThreeTimesTheFileAndSixteenMegabytes) {
    constexpr std::size_t kSize = 32u << 20;
    const struct {
        const char* shape;
        void (*write)(std::ofstream&, std::size_t);
    } cases[] = {{"ordinary keys", writeOrdinaryKeys},
                 {"blank lines", writeBlankLines},
                 {"tiny keys", writeTinyKeys},
                 {"tiny keys in numeric order", writeTinyKeysInNumericOrder},
                 {"tiny values", writeTinyValues}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ScratchPrefix scratch;
        {
            std::ofstream out(scratch.userFile(), std::ios::binary);
            c.write(out, kSize);
        }
        const auto size = static_cast<double>(std::filesystem::file_size(scratch.userFile()));
        const auto peak = peakKilobytesOfRead(scratch);
        if (!peak)
            GTEST_SKIP() << "the peak resident size cannot be reset here";
        EXPECT_LE(static_cast<double>(*peak) * 1024, 3 * size + (16 << 20))
            << static_cast<double>(*peak) * 1024 / size << " bytes per byte of the file";
    }
}

// About 24 MB of ordinary keys with a few values each: reading it takes
// several times its size.
std::string manyKeys() {
    std::string text = "WINE REGISTRY Version 2\n\n#arch=win64\n";
    for (int i = 0; text.size() < (24u << 20); ++i) {
        const std::string n = std::to_string(i);
        text += "\n[Software\\\\Many\\\\Key" + n + "] 1797899694\n#time=1dd91ac4388b872\n";
        text += "\"Flags\"=dword:00000001\n\"Path\"=\"C:\\\\windows\\\\lib" + n + ".dll\"\n";
    }
    return text;
}

TEST(WineRegistryMemory, RunningOutOfMemoryWhileReadingIsSaidAndLosesNothing) {
    ScratchPrefix scratch;
    const std::string original = manyKeys();
    scratch.putUser(original);
    const pid_t child = ::fork();
    if (child == 0) {
        const auto store = scratch.store();
        const rlimit cap{static_cast<rlim_t>(virtualKilobytes()) * 1024 + kHeadroom, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &cap) != 0)
            ::_exit(2);
        RegistryKey key = 0;
        const std::int32_t read = store->openKey(registry_root::CurrentUser, "Software\\Many\\Key1",
                                                 registry_access::Read, key);
        const std::int32_t written =
            testing::writeDword(*store, "Software\\Many\\Key1", "Flags", 2);
        ::_exit(read == registry_status::OutOfMemory && written == registry_status::OutOfMemory
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(scratch.user(), original);
}

} // namespace
} // namespace tintora::platform
