#pragma once

#include "platform/api/registry_store.h"
#include "platform/registry/registry_tree.h"

#include <map>
#include <string>
#include <vector>

namespace tintora::platform {

// The key handles and the five operations of a store whose keys form a tree
// per root. Subclasses say where a root's tree comes from and how a value is
// stored.
class TreeRegistryStore : public RegistryStore {
public:
    std::int32_t openKey(RegistryKey root, std::string_view subKeyPath, std::uint32_t access,
                         RegistryKey& key) override;
    std::int32_t queryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                            std::byte* buffer, std::uint32_t& size) override;
    std::int32_t setValue(RegistryKey key, std::string_view valueName, std::uint32_t type,
                          const std::byte* data, std::uint32_t size) override;
    std::int32_t enumKey(RegistryKey key, std::uint32_t index, char* buffer,
                         std::uint32_t bufferSize) override;
    std::int32_t closeKey(RegistryKey key) override;

    // How many keys are open; a caller that gives back every key leaves 0.
    std::size_t openKeyCount() const { return handles_.size(); }

protected:
    struct KeyPlace {
        RegistryKey root = 0;
        std::vector<std::string> components;
    };

    // The tree of a predefined root, or a non-zero status.
    virtual std::int32_t rootTree(RegistryKey root, RegistryTreeKey*& tree) = 0;
    // Stores the value in the existing key at place.
    virtual std::int32_t storeValue(const KeyPlace& place, std::string_view valueName,
                                    std::uint32_t type, std::vector<std::byte> data) = 0;

    static bool isPredefinedRoot(RegistryKey key);

private:
    struct OpenedKey {
        KeyPlace place;
        std::uint32_t access = 0;
    };

    // The place of a root or an open key, and the access it grants; null for
    // a handle that is neither.
    const OpenedKey* lookUp(RegistryKey key, OpenedKey& rootEntry) const;
    std::int32_t keyAt(const KeyPlace& place, RegistryTreeKey*& key);

    std::map<RegistryKey, OpenedKey> handles_;
    RegistryKey nextHandle_ = 0x100;
};

} // namespace tintora::platform
