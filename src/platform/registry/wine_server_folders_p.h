#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tintora::platform {

// A folder named serverDirName that a running process of this user works in.
// A Wine server makes its server folder its working folder, so this finds a
// prefix's running server wherever the environment it was started with put
// that folder (Debian's Wine follows TMPDIR, which need not be ours).
struct ServerFolderInUse {
    std::filesystem::path folder;
    // The folder was removed while the server kept working in it (a cleaner
    // of temporary folders): its lock file is gone with it, but the server
    // still holds the registry and writes it back when it ends.
    bool removed = false;
};

std::vector<ServerFolderInUse> serverFoldersInUse(std::string_view serverDirName,
                                                  const std::filesystem::path& processes = "/proc");

} // namespace tintora::platform
