#include "platform/registry/wine_server_folders_p.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora::platform {

std::vector<std::filesystem::path> serverFoldersInUse(std::string_view serverDirName,
                                                      const std::filesystem::path& processes) {
    std::vector<std::filesystem::path> folders;
    DIR* dir = ::opendir(processes.c_str());
    if (dir == nullptr) {
        return folders;
    }
    const uid_t user = ::getuid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.empty() ||
            !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || info.st_uid != user) {
            continue;
        }
        char target[PATH_MAX];
        const std::string link = std::string(entry->d_name) + "/cwd";
        const ssize_t length = ::readlinkat(::dirfd(dir), link.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
            continue;
        }
        const std::filesystem::path folder(std::string(target, static_cast<std::size_t>(length)));
        if (folder.filename() == serverDirName &&
            std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    ::closedir(dir);
    return folders;
}

} // namespace tintora::platform
