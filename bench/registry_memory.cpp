// Peak memory of reading a Wine registry file through the store, per megabyte
// of file: a file of ordinary keys and values, one that is almost all blank
// lines, one of many tiny sibling keys with no values, and one key of many
// tiny values. Each read runs in a child process whose peak resident size is
// reset just before the read, so that one measurement cannot hide another.
//
// Usage: registry_memory [MEGABYTES]   (32 unless given)
#include "platform/registry/wine_registry_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tintora::platform;

long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

enum class Shape { Normal, Blank, TinyKeys, TinyValues };

const char* nameOf(Shape shape) {
    switch (shape) {
    case Shape::Normal:
        return "normal";
    case Shape::Blank:
        return "blank lines";
    case Shape::TinyKeys:
        return "tiny keys";
    case Shape::TinyValues:
        return "tiny values";
    }
    return "";
}

// The lines of one step of the file: a key with its values, a run of blank
// lines, a key of no values, or one value of the key the file opens.
std::string stepText(Shape shape, int i, std::size_t room) {
    const std::string n = std::to_string(i);
    switch (shape) {
    case Shape::Normal:
        return "\n[Software\\\\Group" + std::to_string(i / 100) + "\\\\Key" + n +
               "] 1797899694\n#time=1dd91ac4388b872\n" + "@=\"Default text of key " + n + "\"\n" +
               "\"Flags\"=dword:0000000" + std::to_string(i % 10) + "\n" +
               "\"Path\"=\"C:\\\\windows\\\\system32\\\\lib" + n + ".dll\"\n" +
               "\"Data\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f\n";
    case Shape::Blank:
        return std::string(std::min<std::size_t>(1 << 20, room), '\n');
    case Shape::TinyKeys:
        return "[Software\\\\K" + n + "]\n";
    case Shape::TinyValues:
        return (i == 0 ? std::string("[Software\\\\Tiny]\n") : std::string()) + "\"v" + n +
               "\"=\"x\"\n";
    }
    return {};
}

void writeFile(const std::filesystem::path& file, std::size_t bytes, Shape shape) {
    std::ofstream out(file, std::ios::binary);
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to "
                       "REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";
    out << text;
    std::size_t written = text.size();
    text.clear();
    // The file stays within the size given, so that the store's largest
    // (256 MB) can be asked for.
    for (int i = 0; written < bytes; ++i) {
        text = stepText(shape, i, bytes - written);
        if (written + text.size() > bytes)
            break;
        out << text;
        written += text.size();
    }
}

// Peak kilobytes above the resident size before the read, from a child.
long peakOfRead(const std::filesystem::path& prefix) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        WineRegistryStore store(WineRegistryPaths::ofPrefix(prefix), WineLockPlaces{});
        std::ofstream("/proc/self/clear_refs") << "5"; // resets the peak to the present size
        const long before = statusKilobytes("VmRSS:");
        RegistryKey key = 0;
        const std::int32_t status =
            store.openKey(registry_root::CurrentUser, "", registry_access::Read, key);
        const long peak = statusKilobytes("VmHWM:") - before;
        const long result = status == 0 ? peak : -1;
        [[maybe_unused]] const auto ignored = ::write(pipeEnds[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    long result = -1;
    if (::read(pipeEnds[0], &result, sizeof result) != sizeof result)
        result = -1;
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 32;
    char scratch[] = "/tmp/registry-memory-XXXXXX";
    if (::mkdtemp(scratch) == nullptr)
        return 1;
    const std::filesystem::path prefix = scratch;
    int failures = 0;
    for (const Shape shape : {Shape::Normal, Shape::Blank, Shape::TinyKeys, Shape::TinyValues}) {
        writeFile(prefix / "user.reg", megabytes << 20, shape);
        const double fileMegabytes =
            static_cast<double>(std::filesystem::file_size(prefix / "user.reg")) / (1 << 20);
        const long peak = peakOfRead(prefix);
        if (peak < 0) {
            std::printf("%-12s %6.1f MB: the read failed\n", nameOf(shape), fileMegabytes);
            ++failures;
            continue;
        }
        std::printf("%-12s %6.1f MB: peak %7.1f MB, %5.2f MB per MB read\n", nameOf(shape),
                    fileMegabytes, peak / 1024.0, peak / 1024.0 / fileMegabytes);
    }
    std::filesystem::remove_all(prefix);
    return failures == 0 ? 0 : 1;
}
