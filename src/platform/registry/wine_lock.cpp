#include "platform/registry/wine_lock.h"
#include "platform/registry/atomic_file_p.h"
#include "platform/registry/wine_server_folders_p.h"

#include "platform/api/hex_digit.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

struct flock firstByte(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return lock;
}

// The name Debian's Wine keeps in the prefix's "wineserver" file, when it is
// a plain name (anything that would lead elsewhere is ignored). Only a
// regular file is read, without waiting and no further than a name goes, so
// that a pipe or a device put there can neither hang nor flood the write.
std::optional<std::string> debianServerDirName(const std::filesystem::path& prefix) {
    constexpr std::size_t kLongestName = 255;
    std::string name = readFileHead(prefix / "wineserver", kLongestName + 1);
    name = name.substr(0, name.find('\n'));
    if (name.empty() || name.size() > kLongestName || name == "." || name == ".." ||
        name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> serverDirNameOf(const std::filesystem::path& prefix) {
    struct stat info {};
    if (::stat(prefix.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return "server-" + lowerHexDigits(static_cast<std::uint64_t>(info.st_dev)) + "-" +
           lowerHexDigits(static_cast<std::uint64_t>(info.st_ino));
}

// The lock files that may say a server holds the prefix. A server working
// in a folder that has been removed has no lock file left to look at, and
// holds the registry all the same: removedFolderInUse then says so.
std::vector<std::filesystem::path> lockCandidates(const std::filesystem::path& prefix,
                                                  const WineLockPlaces& places,
                                                  bool& removedFolderInUse) {
    removedFolderInUse = false;
    const auto found = serverDirNameOf(prefix);
    if (!found) {
        return {};
    }
    const std::string& serverDir = *found;
    std::vector<std::filesystem::path> candidates;
    for (const auto& root : places.serverRoots) {
        candidates.push_back(root / serverDir / "lock");
    }
    if (const auto name = debianServerDirName(prefix)) {
        for (const auto& tempDir : places.tempDirs) {
            // Wine works in the prefix folder, so a relative TMPDIR starts there.
            const auto base = tempDir.is_relative() ? prefix / tempDir : tempDir;
            candidates.push_back(base / *name / serverDir / "lock");
        }
    }
    for (const auto& use : serverFoldersInUse(serverDir)) {
        if (use.removed) {
            removedFolderInUse = true;
        } else {
            candidates.push_back(use.folder / "lock");
        }
    }
    return candidates;
}

std::optional<struct stat> statOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info;
}

} // namespace

WineLockPlaces defaultWineLockPlaces() {
    const std::string uid = std::to_string(::getuid());
    WineLockPlaces places;
    places.serverRoots.push_back("/tmp/.wine-" + uid);
    places.serverRoots.push_back("/run/user/" + uid + "/wine");
    const char* tmp = std::getenv("TMPDIR");
    if (tmp != nullptr && *tmp != '\0' && std::string_view(tmp) != "/tmp") {
        places.tempDirs.emplace_back(tmp);
    }
    places.tempDirs.emplace_back("/tmp");
    return places;
}

bool wineLockHeld(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A lock file that is there but cannot be looked at counts as held.
        return errno != ENOENT && errno != ENOTDIR;
    }
    struct flock lock = firstByte(F_WRLCK);
    const bool held = ::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

WineServerGuard::WineServerGuard(const std::filesystem::path& prefix, const WineLockPlaces& places)
    : prefix_(prefix), places_(places) {
    bool removedFolderInUse = false;
    const auto candidates = lockCandidates(prefix_, places_, removedFolderInUse);
    acquired_ = !removedFolderInUse;
    if (!acquired_) {
        return;
    }
    for (const auto& candidate : candidates) {
        const auto info = statOf(candidate);
        if (!info || isHeld(candidate)) {
            continue;
        }
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            // Not ours to lock: at least it must be free.
            if (wineLockHeld(candidate)) {
                acquired_ = false;
            }
            continue;
        }
        struct flock lock = firstByte(F_WRLCK);
        if (::fcntl(fd, F_SETLK, &lock) != 0) {
            ::close(fd);
            acquired_ = false;
            continue;
        }
        heldDescriptors_.push_back(fd);
        heldFiles_.push_back(FileId{static_cast<unsigned long long>(info->st_dev),
                                    static_cast<unsigned long long>(info->st_ino)});
    }
}

bool WineServerGuard::isHeld(const std::filesystem::path& candidate) const {
    const auto info = statOf(candidate);
    if (!info) {
        return false;
    }
    const FileId id{static_cast<unsigned long long>(info->st_dev),
                    static_cast<unsigned long long>(info->st_ino)};
    return std::find(heldFiles_.begin(), heldFiles_.end(), id) != heldFiles_.end();
}

WineServerGuard::~WineServerGuard() {
    // Closing the descriptors gives the locks back.
    for (const int fd : heldDescriptors_) {
        ::close(fd);
    }
}

bool WineServerGuard::stillClear() const {
    if (!acquired_) {
        return false;
    }
    // The places are worked out afresh: a server starting meanwhile may have
    // named a new one in the prefix.
    bool removedFolderInUse = false;
    const auto candidates = lockCandidates(prefix_, places_, removedFolderInUse);
    if (removedFolderInUse) {
        return false;
    }
    for (const auto& candidate : candidates) {
        if (!isHeld(candidate) && wineLockHeld(candidate)) {
            return false;
        }
    }
    return true;
}

} // namespace tintora::platform
