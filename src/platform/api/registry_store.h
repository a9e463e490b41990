#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tintora::platform {

// A handle of a registry key: one of the predefined roots below, or a key
// opened by a store.
using RegistryKey = std::uint32_t;

namespace registry_root {
inline constexpr RegistryKey ClassesRoot = 0x80000000;
inline constexpr RegistryKey CurrentUser = 0x80000001;
inline constexpr RegistryKey LocalMachine = 0x80000002;
inline constexpr RegistryKey Users = 0x80000003;
inline constexpr RegistryKey PerformanceData = 0x80000004;
inline constexpr RegistryKey CurrentConfig = 0x80000005;
inline constexpr RegistryKey DynData = 0x80000006;
} // namespace registry_root

// Status codes, as the desktop registry gives them.
namespace registry_status {
inline constexpr std::int32_t Success = 0;
inline constexpr std::int32_t NotFound = 2;
// The store's file is a symbolic link to nothing.
inline constexpr std::int32_t DanglingLink = 3;
inline constexpr std::int32_t AccessDenied = 5;
inline constexpr std::int32_t InvalidHandle = 6;
// There was not memory enough to read the store's file.
inline constexpr std::int32_t OutOfMemory = 14;
// The store's file is held by a running Wine server, which would overwrite the edit.
inline constexpr std::int32_t SharingViolation = 32;
// Another writer of the store's files kept them for longer than a write waits.
inline constexpr std::int32_t LockViolation = 33;
inline constexpr std::int32_t InvalidParameter = 87;
inline constexpr std::int32_t MoreData = 234;
inline constexpr std::int32_t NoMoreItems = 259;
// The store's file kept changing under the write, which gave up.
inline constexpr std::int32_t Busy = 170;
// The store's file is not a regular file (a folder, a pipe, a device).
inline constexpr std::int32_t NotRegularFile = 222;
// The store's file is larger than the store reads.
inline constexpr std::int32_t FileTooLarge = 223;
// The store's file is not one the registry would load; it is left as it is.
inline constexpr std::int32_t BadDatabase = 1009;
// The store's file could not be read or written.
inline constexpr std::int32_t IoFailed = 1016;
// The open key is gone from the store.
inline constexpr std::int32_t KeyDeleted = 1018;
// The key is a registry link to a key outside the store's file, which the
// store does not follow.
inline constexpr std::int32_t UnfollowedLink = 1920;
// The store's file is a symbolic link that leads round in a loop.
inline constexpr std::int32_t LinkLoop = 1921;
} // namespace registry_status

namespace registry_access {
inline constexpr std::uint32_t Read = 0x20019;
inline constexpr std::uint32_t Write = 0x20006;
inline constexpr std::uint32_t QueryValue = 0x0001;
inline constexpr std::uint32_t SetValue = 0x0002;
inline constexpr std::uint32_t EnumerateSubKeys = 0x0008;
} // namespace registry_access

namespace registry_type {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t String = 1;
inline constexpr std::uint32_t ExpandString = 2;
inline constexpr std::uint32_t Binary = 3;
inline constexpr std::uint32_t Dword = 4;
inline constexpr std::uint32_t MultiString = 7;
} // namespace registry_type

// The registry as a store of keys and values. Names, paths and string data are
// UTF-8 bytes; key and value names compare without case.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    // Opens an existing key, never creating one. An empty path opens the root itself.
    virtual std::int32_t openKey(RegistryKey root, std::string_view subKeyPath,
                                 std::uint32_t access, RegistryKey& key) = 0;
    // Copies the value's data (a string with its NUL) into buffer when it fits
    // in size bytes; size becomes the data's size. MoreData when it does not fit.
    virtual std::int32_t queryValue(RegistryKey key, std::string_view valueName,
                                    std::uint32_t& type, std::byte* buffer,
                                    std::uint32_t& size) = 0;
    // Creates or replaces the value, type and all.
    virtual std::int32_t setValue(RegistryKey key, std::string_view valueName, std::uint32_t type,
                                  const std::byte* data, std::uint32_t size) = 0;
    // Writes the name of the sub-key with that index and a NUL into buffer.
    // NoMoreItems past the last one, MoreData when the name does not fit.
    virtual std::int32_t enumKey(RegistryKey key, std::uint32_t index, char* buffer,
                                 std::uint32_t bufferSize) = 0;
    virtual std::int32_t closeKey(RegistryKey key) = 0;
};

} // namespace tintora::platform
