/*
 * Gives registry tests a throw-away prefix on disk, raw access to its files, a tree comparison,
 * and child processes that hold or query file locks. A ScratchPrefix owns the folder, and the
 * stores it makes work on that folder with lock places beside it. The lock helpers fork because
 * fcntl locks belong to a process: a process is never told of its own lock as a conflict, and a
 * forked child does not inherit it.
 */
#pragma once

#include "platform/registry/registry_tree.h"
#include "platform/registry/wine_registry_file.h"
#include "platform/registry/wine_registry_store.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tintora::platform::testing {

// Binary mode keeps the bytes unaltered. A missing file gives the same empty text as an empty one.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole content; the parent folder must already exist.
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
    // The literal fills the upper 32 bits and the added number the lower 32, so both halves are
    // non-zero.
    static constexpr FileTime kClock = 0x1dd91b0'00000000ull + 1234567;

    ScratchPrefix() {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tintora-reg-XXXXXX");
        root_ = ::mkdtemp(pattern.data());
        prefix_ = root_ / "prefix";
        std::filesystem::create_directories(prefix_);
        std::filesystem::create_directories(root_ / "locks");
        std::filesystem::create_directories(root_ / "tmp");
    }
    ~ScratchPrefix() {
        // A test may have taken rights away from the prefix, which would keep its entries from
        // being deleted, so the owner's rights come back first. Errors go into the code because a
        // destructor must not throw.
        std::error_code ignored;
        std::filesystem::permissions(prefix_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other is still in use.
    ScratchPrefix(const ScratchPrefix&) = delete;
    ScratchPrefix& operator=(const ScratchPrefix&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path userFile() const { return prefix_ / "user.reg"; }
    std::filesystem::path machineFile() const { return prefix_ / "system.reg"; }

    void putUser(std::string_view bytes) const { writeBytes(userFile(), bytes); }
    std::string user() const { return readBytes(userFile()); }

    WineLockPlaces lockPlaces() const { return WineLockPlaces{{root_ / "locks"}, {root_ / "tmp"}}; }

    // Each call makes a separate store over the same files, so a second one can read what the
    // first has written to disk. Use it only while this object lives; pass a clock when the time
    // must move.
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

// Each line keeps its newline, so joining the lines gives the input back: "a\nb" becomes "a\n" and
// "b". Empty input gives no lines.
inline std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        lines.emplace_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Checks that two trees hold the same keys and values, names spelled alike.
inline void expectSameTree(const RegistryTreeKey& actual, const RegistryTreeKey& expected,
                           const std::string& path = {}) {
    // Stops this call before the loop could index past the shorter list. Subkeys are compared by
    // position, so their order counts; values are looked up by name, so theirs does not.
    ASSERT_EQ(actual.subKeys().size(), expected.subKeys().size()) << path;
    for (std::size_t i = 0; i < actual.subKeys().size(); ++i) {
        EXPECT_EQ(actual.subKeys()[i]->name(), expected.subKeys()[i]->name()) << path;
        expectSameTree(*actual.subKeys()[i], *expected.subKeys()[i],
                       path + "\\" + expected.subKeys()[i]->name());
    }
    // The loop below visits only expected values; the count is what reveals an extra one.
    EXPECT_EQ(actual.valueCount(), expected.valueCount()) << path;
    for (const RegistryValue& want : expected.values()) {
        const std::optional<RegistryValue> got = actual.findValue(want.name);
        ASSERT_TRUE(got) << path << " value " << want.name;
        EXPECT_EQ(got->name, want.name) << path;
        EXPECT_EQ(got->type, want.type) << path << " value " << want.name;
        EXPECT_EQ(got->data, want.data) << path << " value " << want.name;
    }
}

// The name of the folder in which a Wine server keeps the prefix's lock.
inline std::string serverDirName(const std::filesystem::path& prefix) {
    // The name comes from the folder's device and inode in hexadecimal: device 2049 and inode 6699
    // give "server-801-1a2b". The prefix must exist, and a path through a symbolic link gives the
    // same name.
    struct stat info {};
    ::stat(prefix.c_str(), &info);
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx",
                  static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    return name;
}

// Another process that holds the write lock of a lock file, as a running
// Wine server does, until the holder is destroyed; like a server, it may work
// in the lock file's folder.
class LockHolder {
public:
    // Two pipes tie the processes together: the child reports its outcome on one and waits on the
    // other. The constructor returns only after that report, so held() is settled from then on.
    explicit LockHolder(const std::filesystem::path& lockFile, bool workInItsFolder = false) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        pid_ = ::fork();
        // The child leaves through _exit, so it neither returns into the test nor runs exit
        // handlers copied from the parent.
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // The lock file is opened after this change of folder, so its path should be absolute
            // when workInItsFolder is set.
            if (workInItsFolder && ::chdir(lockFile.parent_path().c_str()) != 0) {
                ::_exit(1);
            }
            // A write lock needs a descriptor open for writing.
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_len = 1;
            // F_SETLKW waits while another process holds the byte, and the constructor waits with
            // it.
            const char ok = (fd >= 0 && ::fcntl(fd, F_SETLKW, &lock) == 0) ? '1' : '0';
            [[maybe_unused]] ssize_t n = ::write(ready[1], &ok, 1);
            char ignored;
            // Blocks until no write end of the pipe is open; the lock goes when the child then
            // exits.
            n = ::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = '0';
        // If the child died without reporting, the read meets end of file and ok stays '0'.
        [[maybe_unused]] const ssize_t n = ::read(ready[0], &ok, 1);
        ::close(ready[0]);
        held_ = ok == '1';
    }
    ~LockHolder() {
        // Closing the pipe tells the child to exit, so it must come before waitpid, which would
        // otherwise wait forever.
        if (release_ >= 0) {
            ::close(release_);
        }
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

// The process that holds a lock file's write lock, as another process sees
// it; 0 when none does.
inline pid_t lockOwnerSeenFromOutside(const std::filesystem::path& lockFile) {
    // Gives -1 when the question could not be answered, for instance because the lock file cannot
    // be opened.
    int result[2];
    if (::pipe(result) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        pid_t owner = -1;
        // Without O_CREAT, asking never creates the lock file.
        const int fd = ::open(lockFile.c_str(), O_RDONLY);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        // F_GETLK takes no lock: it overwrites the structure with a conflicting lock, or sets only
        // the type to F_UNLCK when there is none.
        if (fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0) {
            owner = lock.l_type == F_UNLCK ? 0 : lock.l_pid;
        }
        [[maybe_unused]] const ssize_t n = ::write(result[1], &owner, sizeof owner);
        ::_exit(0);
    }
    ::close(result[1]);
    pid_t owner = -1;
    [[maybe_unused]] const ssize_t n = ::read(result[0], &owner, sizeof owner);
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return owner;
}

// A REG_DWORD written into, or read from, the current user's key at keyPath
// through the store's own calls, as the registry modules make them.
inline std::int32_t writeDword(RegistryStore& store, const std::string& keyPath,
                               const std::string& name, std::uint32_t number) {
    // Zero is success; otherwise the status of the first failing call is returned. A key that was
    // opened is closed even if setting the value fails.
    RegistryKey key = 0;
    std::int32_t status =
        store.openKey(registry_root::CurrentUser, keyPath, registry_access::Write, key);
    if (status != 0) {
        return status;
    }
    std::byte data[4];
    // Lowest byte first, whatever the machine's own order: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) {
        data[i] = static_cast<std::byte>(number >> (8 * i));
    }
    status = store.setValue(key, name, registry_type::Dword, data, 4);
    store.closeKey(key);
    return status;
}

inline std::optional<std::uint32_t> readDword(RegistryStore& store, const std::string& keyPath,
                                              const std::string& name) {
    RegistryKey key = 0;
    if (store.openKey(registry_root::CurrentUser, keyPath, registry_access::Read, key) != 0) {
        return std::nullopt;
    }
    std::byte data[4] = {};
    std::uint32_t type = 0;
    // Goes in as the buffer's capacity and is checked afterwards as the value's length; other than
    // four bytes gives no number.
    std::uint32_t size = 4;
    const std::int32_t status = store.queryValue(key, name, type, data, size);
    store.closeKey(key);
    if (status != 0 || size != 4) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    // Starts at the highest byte, undoing the order writeDword uses.
    for (int i = 3; i >= 0; --i) {
        number = number << 8 | std::to_integer<std::uint32_t>(data[i]);
    }
    return number;
}

} // namespace tintora::platform::testing
