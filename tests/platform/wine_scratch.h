/*
 * Gives registry tests a disposable directory tree shaped like a Wine prefix, with helpers that
 * load fixtures and compare files byte for byte. The constructor makes one unique root holding the
 * prefix, lock and temp folders; the destructor deletes it, so the files behind a store last only
 * as long as its ScratchPrefix. putUser and user go straight to user.reg, past the store, so a
 * test can seed the file and then see what the store left in it.
 */
#pragma once

#include "platform/registry_tree.h"
#include "platform/wine_registry_file.h"
#include "platform/wine_registry_store.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tintora::platform::testing {

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string fixture(std::string_view name) {
    return readBytes(std::filesystem::path(TINTORA_WINE_FIXTURES) / name);
}

// A throw-away Wine prefix in a temporary folder, with lock places of its own
// so that no test looks at the real ones, and a clock that stands still.
class ScratchPrefix {
public:
    static constexpr FileTime kClock = 0x1dd91b0'00000000ull + 1234567;

    ScratchPrefix() {
        // mkdtemp replaces the six X's inside the buffer it is given, so the pattern has to be a
        // writable string rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "tintora-reg-XXXXXX");
        root_ = ::mkdtemp(pattern.data());
        prefix_ = root_ / "prefix";
        std::filesystem::create_directories(prefix_);
        std::filesystem::create_directories(root_ / "locks");
        std::filesystem::create_directories(root_ / "tmp");
    }
    ~ScratchPrefix() {
        std::error_code ignored;
        // If a test took rights away from the prefix, remove_all could not empty it without this.
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        std::filesystem::permissions(prefix_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchPrefix(const ScratchPrefix&) = delete;
    ScratchPrefix& operator=(const ScratchPrefix&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path userFile() const { return prefix_ / "user.reg"; }
    std::filesystem::path machineFile() const { return prefix_ / "system.reg"; }

    void putUser(std::string_view bytes) const { writeBytes(userFile(), bytes); }
    std::string user() const { return readBytes(userFile()); }

    WineLockPlaces lockPlaces() const { return WineLockPlaces{{root_ / "locks"}, root_ / "tmp"}; }

    std::unique_ptr<WineRegistryStore> store(WineRegistryStore::Clock clock = [] {
        return kClock;
    }) const {
        return std::make_unique<WineRegistryStore>(WineRegistryPaths::ofPrefix(prefix_),
                                                   lockPlaces(), std::move(clock));
    }

private:
    std::filesystem::path root_;
    std::filesystem::path prefix_;
};

inline std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // The newline stays with its line, so joining the pieces gives the input back: "a\nb"
        // yields "a\n" and "b", and empty input yields no lines.
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        lines.emplace_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

} // namespace tintora::platform::testing
