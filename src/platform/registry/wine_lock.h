#pragma once

#include <filesystem>
#include <vector>

namespace tintora::platform {

// Where a Wine server keeps the lock of a prefix: a directory
// "server-<device>-<inode>" of the prefix, holding the file "lock", below one
// of the server roots; Debian's Wine may put it instead below a temporary
// folder ($TMPDIR as the server found it, relative to the prefix), in a
// directory whose name the prefix's file "wineserver" holds. Besides these
// places, the working folder of every process of the user that bears the
// prefix's server folder name is looked at: that is where a running server
// works, whatever TMPDIR it was started with.
struct WineLockPlaces {
    std::vector<std::filesystem::path> serverRoots;
    std::vector<std::filesystem::path> tempDirs;
};

// The places of upstream Wine (/tmp/.wine-<uid>) and of Debian's
// (/run/user/<uid>/wine, or below $TMPDIR and /tmp).
WineLockPlaces defaultWineLockPlaces();

// Keeps a prefix's Wine server out while a registry file is written. The
// server holds a write lock on the first byte of its lock file for its whole
// life; the guard takes that same lock where the lock file exists (so a
// server starting meanwhile waits) and never creates one.
class WineServerGuard {
public:
    WineServerGuard(const std::filesystem::path& prefix, const WineLockPlaces& places);
    ~WineServerGuard();
    WineServerGuard(const WineServerGuard&) = delete;
    WineServerGuard& operator=(const WineServerGuard&) = delete;

    // False when a server holds the prefix: its registry in memory would
    // overwrite the file at its next save.
    bool acquired() const { return acquired_; }
    // Looks again at the places, for a server that started since: true when
    // none holds the prefix.
    bool stillClear() const;

private:
    std::filesystem::path prefix_;
    WineLockPlaces places_;
    struct FileId {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        bool operator==(const FileId&) const = default;
    };
    bool isHeld(const std::filesystem::path& candidate) const;

    // POSIX locks belong to the process and go when any descriptor of the
    // file is closed: each lock file is opened once, and never again while held.
    std::vector<int> heldDescriptors_;
    std::vector<FileId> heldFiles_;
    bool acquired_ = false;
};

// True when a lock file exists there and a process holds its lock.
bool wineLockHeld(const std::filesystem::path& lockFile);

} // namespace tintora::platform
