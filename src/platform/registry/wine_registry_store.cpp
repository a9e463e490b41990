#include "platform/registry/wine_registry_store.h"
#include "platform/registry/prefix_write_lock_p.h"

#include <chrono>
#include <cstdlib>
#include <new>
#include <pwd.h>
#include <unistd.h>

namespace tintora::platform {
namespace {

namespace status = registry_status;

constexpr FileTime kTicksFrom1601To1970 = 116'444'736'000'000'000;
constexpr std::size_t kHeadSize = std::size_t{64} * 1024;
constexpr int kAttempts = 3;

std::int32_t statusOf(ReadOutcome outcome) {
    switch (outcome) {
    case ReadOutcome::Read:
        return status::Success;
    case ReadOutcome::Missing:
        return status::NotFound;
    case ReadOutcome::DanglingLink:
        return status::DanglingLink;
    case ReadOutcome::LinkLoop:
        return status::LinkLoop;
    case ReadOutcome::Unreadable:
        return status::AccessDenied;
    case ReadOutcome::NotRegular:
        return status::NotRegularFile;
    case ReadOutcome::TooLarge:
        return status::FileTooLarge;
    case ReadOutcome::OutOfMemory:
        return status::OutOfMemory;
    case ReadOutcome::Failed:
        break;
    }
    return status::IoFailed;
}

// The file a link leads to (the file itself when it is none), so that a write
// goes through a symlinked file to its target and the link stays.
std::optional<std::filesystem::path> realFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(file, error);
    if (error) {
        return std::nullopt;
    }
    return real;
}

} // namespace

WineRegistryPaths WineRegistryPaths::ofPrefix(const std::filesystem::path& prefix) {
    return WineRegistryPaths{prefix, prefix / "user.reg", prefix / "system.reg"};
}

WineRegistryStore::WineRegistryStore(WineRegistryPaths paths, WineLockPlaces lockPlaces,
                                     Clock clock)
    : paths_(std::move(paths)), lockPlaces_(std::move(lockPlaces)), clock_(std::move(clock)) {
    user_.file = paths_.userFile;
    machine_.file = paths_.machineFile;
    machine_.isMachine = true;
}

FileTime WineRegistryStore::systemFileTime() {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return kTicksFrom1601To1970 + static_cast<FileTime>(sinceEpoch.count() / 100);
}

WineRegistryStore::Branch* WineRegistryStore::branchOf(RegistryKey root) {
    if (root == registry_root::CurrentUser) {
        return &user_;
    }
    if (root == registry_root::LocalMachine) {
        return &machine_;
    }
    return nullptr;
}

std::optional<std::string> WineRegistryStore::expectedArch(const Branch& branch) const {
    // The machine file sets the prefix's architecture; the user file must match it.
    if (branch.isMachine) {
        return std::nullopt;
    }
    return readArchOption(readFileHead(paths_.machineFile, kHeadSize));
}

std::int32_t WineRegistryStore::readInto(Branch& branch, const std::filesystem::path& file,
                                         FileIdentity* identityOut) {
    std::string bytes;
    FileIdentity identity;
    const ReadOutcome outcome = readRegularFile(file, kMaxFileSize, bytes, identity);
    branch.document.reset();
    branch.identity.reset();
    branch.status = statusOf(outcome);
    if (outcome != ReadOutcome::Read) {
        return branch.status;
    }
    branch.identity = identity;
    if (identityOut != nullptr) {
        *identityOut = identity;
    }
    try {
        branch.document = parseWineRegistry(std::move(bytes), expectedArch(branch));
    } catch (const std::bad_alloc&) {
        // What was read so far is given back; the file stays as it is.
        branch.document.reset();
        branch.identity.reset();
        branch.status = status::OutOfMemory;
        return branch.status;
    }
    if (!branch.document->accepted()) {
        branch.status = status::BadDatabase;
    }
    return branch.status;
}

std::int32_t WineRegistryStore::rootTree(RegistryKey root, RegistryTreeKey*& tree) {
    Branch* branch = branchOf(root);
    if (branch == nullptr) {
        return status::NotFound;
    }
    const auto current = identityOf(branch->file);
    if (!current || !branch->identity || *current != *branch->identity) {
        readInto(*branch, branch->file);
    }
    if (branch->status != status::Success) {
        return branch->status;
    }
    tree = &branch->document->root;
    return status::Success;
}

std::int32_t WineRegistryStore::storeValue(const KeyPlace& place, std::string_view valueName,
                                           std::uint32_t type, std::vector<std::byte> data) {
    Branch* branch = branchOf(place.root);
    if (branch == nullptr) {
        return status::NotFound;
    }
    const std::int32_t result = replaceWithValue(*branch, place, valueName, type, data);
    if (result == status::Success) {
        // Read back once the locks are given back, so that no other writer
        // waits for it.
        readInto(*branch, branch->file);
    }
    return result;
}

std::int32_t WineRegistryStore::replaceWithValue(Branch& branch, const KeyPlace& place,
                                                 std::string_view valueName, std::uint32_t type,
                                                 const std::vector<std::byte>& data) {
    // From the read to the rename no other writer of this program may replace
    // the file, or one of the two would build on the version the other replaces.
    const PrefixWriteLock writers(paths_.prefix);
    if (!writers.acquired()) {
        return status::LockViolation;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const WineServerGuard guard(paths_.prefix, lockPlaces_);
        if (!guard.acquired()) {
            return status::SharingViolation;
        }
        const auto target = realFile(branch.file);
        if (!target) {
            // No file, or a link to none: the read says which.
            const std::int32_t result = readInto(branch, branch.file);
            return result == status::Success ? status::NotFound : result;
        }
        // Always from the file as it is now, never from what an earlier read saw.
        FileIdentity readIdentity;
        if (const std::int32_t result = readInto(branch, *target, &readIdentity);
            result != status::Success) {
            return result;
        }
        const auto edited =
            withValueSet(*branch.document, place.components, valueName, type, data, clock_());
        if (!edited) {
            return status::KeyDeleted;
        }
        bool serverStarted = false;
        const ReplaceOutcome outcome = replaceFileAtomically(*target, *edited, [&] {
            serverStarted = !guard.stillClear();
            if (serverStarted) {
                return false;
            }
            // File times are coarse: a change of the same size within one tick
            // shows only in the bytes.
            std::string now;
            FileIdentity nowIdentity;
            return readRegularFile(*target, kMaxFileSize, now, nowIdentity) == ReadOutcome::Read &&
                   nowIdentity == readIdentity && now == branch.document->bytes;
        });
        if (outcome == ReplaceOutcome::Failed) {
            return status::IoFailed;
        }
        if (outcome == ReplaceOutcome::Replaced) {
            return status::Success;
        }
        if (serverStarted) {
            return status::SharingViolation;
        }
        // Someone else changed the file meanwhile: start again from their version.
    }
    return status::Busy;
}

std::filesystem::path userWinePrefix() {
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        return prefix;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : "";
    }
    return std::filesystem::path(home) / ".wine";
}

std::unique_ptr<RegistryStore> openUserWineRegistry() {
    return std::make_unique<WineRegistryStore>(WineRegistryPaths::ofPrefix(userWinePrefix()),
                                               defaultWineLockPlaces());
}

} // namespace tintora::platform
