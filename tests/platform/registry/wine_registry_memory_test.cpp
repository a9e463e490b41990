// A registry file that takes more memory to read than the process may have:
// the read fails with its own status instead of ending the program, and the
// file is neither lost nor changed. Each case runs in a child process whose
// address space is capped a little above what it uses before the read.
#include "support/wine_scratch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

using testing::ScratchPrefix;

constexpr std::size_t kHeadroom = 48u << 20;

long virtualKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stol(line.substr(7));
    return -1;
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
