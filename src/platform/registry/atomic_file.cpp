/*
 * Reads files along with a record of their state, and swaps in new contents by rename. The readers
 * open without blocking and check the type on the open descriptor, so the check and the bytes
 * concern the same file. The replacer keeps a fixed order: clear leftovers, write a temporary file
 * beside the target, flush and close it, ask the caller, rename, flush the folder. The identity
 * from a read can be compared with a later one to notice a change.
 */
#include "platform/registry/atomic_file_p.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

FileIdentity identityFromStat(const struct stat& info) {
    return FileIdentity{
        static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
        static_cast<long long>(info.st_size),         static_cast<long long>(info.st_mtim.tv_sec),
        static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_ctim.tv_sec),
        static_cast<long long>(info.st_ctim.tv_nsec)};
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Forgets the descriptor before closing it, so the destructor cannot close the same number
    // again after the system has reused it. The result matters to a writer, as some file systems
    // report a failed write only here.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The writer and the cleaner must agree on this: user.reg gives ".user.reg.tintora-".
std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tintora-";
}

// Removes the temporary files of writers that are gone (a killed process
// leaves its file behind); this process writes one file at a time, so its own
// leftovers go too.
void removeStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = temporaryPrefix(target);
    const std::filesystem::path folder = target.parent_path();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix || name.size() < prefix.size() + 4 ||
            name.substr(name.size() - 4) != ".tmp") {
            continue;
        }
        const std::string pidText(name.substr(prefix.size()));
        // strtol stops at the dash after the number: "123-4.tmp" gives 123, and text without a
        // number gives 0.
        const long pid = std::strtol(pidText.c_str(), nullptr, 10);
        // Testing for zero and below first also keeps such values from kill, where they address
        // process groups. Signal 0 only probes; a failure other than ESRCH, such as EPERM, means
        // the process may be alive, so its file stays.
        const bool gone = pid <= 0 || pid == ::getpid() ||
                          (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (gone) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Why a file could not be opened for reading.
ReadOutcome openFailure(const std::filesystem::path& path, int error) {
    switch (error) {
    case ENOENT: {
        // A link whose target is gone is not the same as no file at all.
        struct stat info {};
        const bool link = ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
        return link ? ReadOutcome::DanglingLink : ReadOutcome::Missing;
    }
    case ENOTDIR:
        return ReadOutcome::Missing;
    case ELOOP:
        return ReadOutcome::LinkLoop;
    case EACCES:
    case EPERM:
        return ReadOutcome::Unreadable;
    default:
        return ReadOutcome::Failed;
    }
}

} // namespace

std::optional<FileIdentity> identityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return identityFromStat(info);
}

// Only Read promises complete bytes and a set identity; TooLarge or Failed may leave part of the
// contents in bytes.
ReadOutcome readRegularFile(const std::filesystem::path& path, std::size_t maxSize,
                            std::string& bytes, FileIdentity& identity) {
    // Non-blocking, so that a pipe put where the file should be never hangs the open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        return openFailure(path, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return ReadOutcome::NotRegular;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxSize) {
        return ReadOutcome::TooLarge;
    }
    bytes.clear();
    try {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return ReadOutcome::OutOfMemory;
    }
    char chunk[65536];
    while (true) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadOutcome::Failed;
        }
        if (got == 0) {
            break;
        }
        try {
            bytes.append(chunk, static_cast<std::size_t>(got));
        } catch (const std::bad_alloc&) {
            bytes = std::string();
            return ReadOutcome::OutOfMemory;
        }
        // The size test above spares a needless allocation; this one stops a file that grows
        // during the read, at most one chunk past the limit.
        if (bytes.size() > maxSize) {
            return ReadOutcome::TooLarge;
        }
    }
    // Taken before the first byte was read, so a write during the read can show as a difference
    // from a later identityOf.
    identity = identityFromStat(info);
    return ReadOutcome::Read;
}

std::string readFileHead(const std::filesystem::path& path, std::size_t maxSize) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    std::string bytes(maxSize, '\0');
    std::size_t filled = 0;
    while (filled < maxSize) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, maxSize - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    // A file shorter than maxSize, or a read error midway, leaves the tail unfilled; only what was
    // read is returned.
    bytes.resize(filled);
    return bytes;
}

ReplaceOutcome replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                     const std::function<bool()>& mayRename) {
    // The old file must exist, as its mode and owner go to the new one; nothing is created at a
    // missing target.
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
        return ReplaceOutcome::Failed;
    }
    removeStaleTemporaries(target);
    static unsigned counter = 0;
    const std::filesystem::path temporary =
        target.parent_path() / (temporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                                std::to_string(++counter) + ".tmp");
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                         S_IRUSR | S_IWUSR));
    if (fd.get() < 0) {
        return ReplaceOutcome::Failed;
    }
    const auto discard = [&](ReplaceOutcome outcome) {
        ::unlink(temporary.c_str());
        return outcome;
    };
    // The owner can only be kept by a process allowed to give files away.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        // Comes before fchmod because a change of owner can clear the set-user and set-group bits.
        // A refusal leaves the file with the current user and does not stop the replacement.
        [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    // The contents must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file. The mask 07777 drops the file type from st_mode and keeps the
    // permission bits.
    if (::fchmod(fd.get(), old.st_mode & 07777) != 0 || !writeAll(fd.get(), bytes) ||
        ::fsync(fd.get()) != 0 || !fd.close()) {
        return discard(ReplaceOutcome::Failed);
    }
    if (!mayRename()) {
        return discard(ReplaceOutcome::Refused);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return discard(ReplaceOutcome::Failed);
    }
    // Flushes the rename itself. The new file is already in place, so a failure here does not
    // change the outcome.
    Descriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
    return ReplaceOutcome::Replaced;
}

} // namespace tintora::platform
