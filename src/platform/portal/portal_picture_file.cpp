/*
 * Deletes a picture file named by its path, after checking where it lies, what it is, whose it is
 * and when it was written. The caller takes fileClockNow before it asks for the picture and later
 * passes that time to removePortalPicture, together with the folders from pictureRemovalFolders.
 * Both sides of the folder comparison go through realPath, so they are compared in the same
 * resolved form. A check that does not hold returns false before anything is deleted.
 */
#include "platform/portal/portal_picture_file.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora::platform {

namespace {

// Gives an empty string when the path cannot be resolved, for instance because it does not exist;
// callers treat that as no folder.
std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

bool isInside(const std::string& folder, const std::vector<std::string>& roots) {
    for (const std::string& root : roots) {
        // A home of "/" (some service accounts have one) would allow anything.
        if (root.empty() || root == "/")
            continue;
        // The character after the root must be a slash: with root /home/u, the folder
        // /home/u/Pictures is inside, but /home/user2 is not, though it starts with the same text.
        if (folder == root ||
            (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
             folder[root.size()] == '/'))
            return true;
    }
    return false;
}

// Equal times count as not before, since a coarse clock can give the request and the file the same
// stamp.
bool notBefore(const timespec& time, const timespec& since) {
    return time.tv_sec > since.tv_sec ||
           (time.tv_sec == since.tv_sec && time.tv_nsec >= since.tv_nsec);
}

// Closes a descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

timespec fileClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

std::vector<std::string> pictureRemovalFolders() {
    std::vector<std::string> folders;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value == '/') {
            std::string folder = realPath(value);
            if (!folder.empty())
                folders.push_back(std::move(folder));
        }
    }
    // TMPDIR may already have added this folder; a duplicate does no harm, as isInside stops at
    // the first match.
    std::string temporary = realPath("/tmp");
    if (!temporary.empty())
        folders.push_back(std::move(temporary));
    return folders;
}

bool removePortalPicture(const std::string& path, timespec since,
                         const std::vector<std::string>& folders) {
    const std::string::size_type slash = path.rfind('/');
    if (path.empty() || path[0] != '/' || slash == std::string::npos || slash + 1 == path.size())
        return false;
    const std::string name = path.substr(slash + 1);
    if (name == "." || name == "..")
        return false;
    // The folder by its real path, so that neither ".." nor a symlinked
    // folder leads the removal out of the allowed folders.
    const std::string folder = realPath(slash == 0 ? "/" : path.substr(0, slash));
    if (folder.empty() || !isInside(folder, folders))
        return false;
    // The folder stays open from here on, so the check and the removal below both act on this
    // directory, even if its path is renamed in between.
    const Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0)
        return false;
    struct stat file {};
    // Without following links, a symlink is reported as itself and then fails the S_ISREG test.
    if (::fstatat(dir.fd, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISREG(file.st_mode) || file.st_uid != ::getuid() || !notBefore(file.st_mtim, since))
        return false;
    return ::unlinkat(dir.fd, name.c_str(), 0) == 0;
}

} // namespace tintora::platform
