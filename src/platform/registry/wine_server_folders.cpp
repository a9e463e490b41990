/*
 * Finds the folders of a given name that this user's processes work in, by walking a process
 * directory laid out like /proc: an all-digit entry is taken as a process, and its cwd link gives
 * the folder. Entries that cannot be examined are passed over, since a process may end during the
 * walk. The result is empty when the directory cannot be opened.
 */
#include "platform/registry/wine_server_folders_p.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora::platform {

std::vector<ServerFolderInUse> serverFoldersInUse(std::string_view serverDirName,
                                                  const std::filesystem::path& processes) {
    // The kernel names a removed working folder with this mark after its path.
    constexpr std::string_view kRemovedMark = " (deleted)";
    std::vector<ServerFolderInUse> folders;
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
        // Another user's process may work in a folder of the same name, so the owner is compared
        // before the link is read.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || info.st_uid != user) {
            continue;
        }
        char target[PATH_MAX];
        const std::string link = std::string(entry->d_name) + "/cwd";
        const ssize_t length = ::readlinkat(::dirfd(dir), link.c_str(), target, sizeof target);
        // readlinkat cuts a long target without an error, so a result that fills the buffer may be
        // incomplete and is dropped.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
            continue;
        }
        std::string_view folderText(target, static_cast<std::size_t>(length));
        const bool removed =
            folderText.size() > kRemovedMark.size() &&
            folderText.substr(folderText.size() - kRemovedMark.size()) == kRemovedMark;
        if (removed) {
            folderText.remove_suffix(kRemovedMark.size());
        }
        ServerFolderInUse use{std::filesystem::path(folderText), removed};
        // With the mark cut off first, "/tmp/server-1 (deleted)" is compared as "server-1".
        // Several processes in one folder give one result, but a live and a removed folder at the
        // same path give two.
        if (use.folder.filename() == serverDirName &&
            std::none_of(folders.begin(), folders.end(), [&](const ServerFolderInUse& other) {
                return other.folder == use.folder && other.removed == use.removed;
            })) {
            folders.push_back(std::move(use));
        }
    }
    ::closedir(dir);
    return folders;
}

} // namespace tintora::platform
