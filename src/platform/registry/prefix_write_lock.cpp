#include "platform/registry/prefix_write_lock_p.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tintora::platform {

PrefixWriteLock::PrefixWriteLock(const std::filesystem::path& prefix,
                                 std::chrono::milliseconds patience) {
    fd_ = ::open(prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        // The read that follows reports why the prefix cannot be used.
        acquired_ = true;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            acquired_ = true;
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            acquired_ = true;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return;
        }
        // Another writer lets go only for the moment between two of its
        // writes: look often, so as not to miss it.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

PrefixWriteLock::~PrefixWriteLock() {
    // Closing the folder gives the lock back.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

} // namespace tintora::platform
