#pragma once

#include "platform/registry/tree_registry_store_p.h"

#include <map>
#include <optional>

namespace tintora::platform {

// A registry held in memory: every predefined root exists and starts empty.
// Tests fill it through the set-up calls and look at what was stored.
class MemoryRegistryStore : public TreeRegistryStore {
public:
    // Creates the key and the keys above it.
    void createKey(RegistryKey root, std::string_view subKeyPath);
    // Creates the key as needed and stores the value as given, bytes and all.
    void putValue(RegistryKey root, std::string_view subKeyPath, std::string_view valueName,
                  std::uint32_t type, std::vector<std::byte> data);
    // A string value: its bytes and a NUL.
    void putString(RegistryKey root, std::string_view subKeyPath, std::string_view valueName,
                   std::string_view text);
    void putDword(RegistryKey root, std::string_view subKeyPath, std::string_view valueName,
                  std::uint32_t value);

    // The stored value, if there is one.
    std::optional<RegistryValue> storedValue(RegistryKey root, std::string_view subKeyPath,
                                             std::string_view valueName);

protected:
    std::int32_t rootTree(RegistryKey root, RegistryTreeKey*& tree) override;
    std::int32_t storeValue(const KeyPlace& place, std::string_view valueName, std::uint32_t type,
                            std::vector<std::byte> data) override;

private:
    RegistryTreeKey& createdKey(RegistryKey root, std::string_view subKeyPath);

    std::map<RegistryKey, RegistryTreeKey> roots_;
};

// The bytes of a text and its NUL, as a string value holds them.
std::vector<std::byte> stringValueBytes(std::string_view text);

} // namespace tintora::platform
