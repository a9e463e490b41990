#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tintora::platform {

// The folders named serverDirName that running processes of this user work
// in. A Wine server makes its server folder its working folder, so this finds
// a prefix's running server wherever the environment it was started with put
// that folder (Debian's Wine follows TMPDIR, which need not be ours).
std::vector<std::filesystem::path>
serverFoldersInUse(std::string_view serverDirName,
                   const std::filesystem::path& processes = "/proc");

} // namespace tintora::platform
