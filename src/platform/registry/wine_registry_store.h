#pragma once

#include "platform/registry/atomic_file_p.h"
#include "platform/registry/tree_registry_store_p.h"

#include "platform/registry/wine_lock.h"
#include "platform/registry/wine_registry_edit.h"
#include "platform/registry/wine_registry_file.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace tintora::platform {

// The registry files of a Wine prefix: HKEY_CURRENT_USER in user.reg,
// HKEY_LOCAL_MACHINE in system.reg.
struct WineRegistryPaths {
    std::filesystem::path prefix;
    std::filesystem::path userFile;
    std::filesystem::path machineFile;

    static WineRegistryPaths ofPrefix(const std::filesystem::path& prefix);
};

// The registry of a Wine prefix, read from and written into its files the way
// Wine itself reads and writes them. Other roots are not found. A file is read
// again whenever it changed on disk. A write changes only the value's line and
// its key's time, replaces the file atomically, and is refused (with the file
// left as it was) while a Wine server holds the prefix (SharingViolation),
// while another writer of this program keeps the prefix for longer than
// PrefixWriteLock waits (LockViolation), when the file keeps changing under
// the write (Busy), or when Wine would reject the file.
class WineRegistryStore : public TreeRegistryStore {
public:
    using Clock = std::function<FileTime()>;

    WineRegistryStore(WineRegistryPaths paths, WineLockPlaces lockPlaces,
                      Clock clock = systemFileTime);

    static FileTime systemFileTime();

    // Files larger than this are not read.
    static constexpr std::size_t kMaxFileSize = 256u << 20;

protected:
    std::int32_t rootTree(RegistryKey root, RegistryTreeKey*& tree) override;
    std::int32_t storeValue(const KeyPlace& place, std::string_view valueName, std::uint32_t type,
                            std::vector<std::byte> data) override;

private:
    struct Branch {
        std::filesystem::path file;
        bool isMachine = false;
        std::optional<FileIdentity> identity;
        std::optional<WineRegistryFile> document;
        std::int32_t status = registry_status::NotFound;
    };

    Branch* branchOf(RegistryKey root);
    std::optional<std::string> expectedArch(const Branch& branch) const;
    // Reads the file into the branch: its status, and its document when read.
    std::int32_t readInto(Branch& branch, const std::filesystem::path& file,
                          FileIdentity* identity = nullptr);
    // Replaces the branch's file with one that has the value set, holding the
    // writers' lock and keeping Wine out from the read to the rename.
    std::int32_t replaceWithValue(Branch& branch, const KeyPlace& place, std::string_view valueName,
                                  std::uint32_t type, const std::vector<std::byte>& data);

    WineRegistryPaths paths_;
    WineLockPlaces lockPlaces_;
    Clock clock_;
    Branch user_;
    Branch machine_;
};

// The user's prefix: $WINEPREFIX, or .wine in the home folder.
std::filesystem::path userWinePrefix();

// The registry of the user's Wine prefix, with the system's lock places.
std::unique_ptr<RegistryStore> openUserWineRegistry();

} // namespace tintora::platform
