#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace tintora::platform {

// The moment a request began, on the clock that the kernel stamps files
// with (the coarse real-time clock), so that a file written just after it
// never looks older.
timespec fileClockNow();

// The folders a portal's picture may be removed from: the home, the runtime
// folder (XDG_RUNTIME_DIR) and the temporary folders (TMPDIR and /tmp), each
// as its real path; those not set or not there are left out.
std::vector<std::string> pictureRemovalFolders();

// Removes the picture file that a portal named in its answer to a request
// that began at `since`, so that no screenshot is left behind; only when it
// is a regular file (a symlink is never followed or removed), owned by this
// user, whose real folder lies inside one of `folders`, and modified at or
// after `since`. Any other file is left alone. Returns whether it was removed.
bool removePortalPicture(const std::string& path, timespec since,
                         const std::vector<std::string>& folders);

} // namespace tintora::platform
