#pragma once

#include <chrono>
#include <filesystem>

namespace tintora::platform {

// Keeps this program's other writers out of a prefix's registry files from
// the read of a file to the rename of its new version, so that two of them
// saving at once cannot each build on the file the other is replacing. It is
// an advisory lock (flock) on the prefix folder itself: Wine takes no such
// lock, and nothing is created on disk.
class PrefixWriteLock {
public:
    // How long a writer waits for another to finish before it gives up.
    static constexpr std::chrono::milliseconds kPatience{2000};

    explicit PrefixWriteLock(const std::filesystem::path& prefix,
                             std::chrono::milliseconds patience = kPatience);
    ~PrefixWriteLock();
    PrefixWriteLock(const PrefixWriteLock&) = delete;
    PrefixWriteLock& operator=(const PrefixWriteLock&) = delete;

    // False when another writer held the prefix for the whole patience. A
    // folder that cannot be opened or locked at all (a file system without
    // such locks) counts as acquired: there is no writer to wait for there.
    bool acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
};

} // namespace tintora::platform
