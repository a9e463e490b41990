/*
 * Holds registry trees in a map by root and reaches them in two ways. The overridden calls answer
 * with status codes and do not create the keys of a path. The set-up calls all go through one walk
 * down the path, which creates what is missing and throws on a bad root or path; text and numbers
 * are turned into bytes before they are stored.
 */
#include "platform/registry/memory_registry_store.h"

#include <stdexcept>

namespace tintora::platform {

// "ab" becomes the three bytes 61 62 00; an empty text still gives one byte.
std::vector<std::byte> stringValueBytes(std::string_view text) {
    std::vector<std::byte> bytes;
    bytes.reserve(text.size() + 1);
    for (const char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    bytes.push_back(std::byte{0});
    return bytes;
}

std::int32_t MemoryRegistryStore::rootTree(RegistryKey root, RegistryTreeKey*& tree) {
    if (!isPredefinedRoot(root)) {
        return registry_status::InvalidHandle;
    }
    // The empty tree is made on first use. Map nodes do not move, so the pointer handed out stays
    // good when other roots are added.
    tree = &roots_[root];
    return registry_status::Success;
}

std::int32_t MemoryRegistryStore::storeValue(const KeyPlace& place, std::string_view valueName,
                                             std::uint32_t type, std::vector<std::byte> data) {
    RegistryTreeKey* key = roots_[place.root].find(place.components);
    if (key == nullptr) {
        // A place whose key is no longer in the tree is reported, not created again.
        return registry_status::KeyDeleted;
    }
    key->setValue(valueName, type, std::move(data));
    return registry_status::Success;
}

RegistryTreeKey& MemoryRegistryStore::createdKey(RegistryKey root, std::string_view subKeyPath) {
    const auto components = splitSubKeyPath(subKeyPath);
    if (!isPredefinedRoot(root) || !components) {
        throw std::invalid_argument("not a key path of the store");
    }
    RegistryTreeKey* key = &roots_[root];
    for (const std::string& component : *components) {
        key = &key->subKey(component);
    }
    return *key;
}

void MemoryRegistryStore::createKey(RegistryKey root, std::string_view subKeyPath) {
    createdKey(root, subKeyPath);
}

void MemoryRegistryStore::putValue(RegistryKey root, std::string_view subKeyPath,
                                   std::string_view valueName, std::uint32_t type,
                                   std::vector<std::byte> data) {
    createdKey(root, subKeyPath).setValue(valueName, type, std::move(data));
}

void MemoryRegistryStore::putString(RegistryKey root, std::string_view subKeyPath,
                                    std::string_view valueName, std::string_view text) {
    putValue(root, subKeyPath, valueName, registry_type::String, stringValueBytes(text));
}

void MemoryRegistryStore::putDword(RegistryKey root, std::string_view subKeyPath,
                                   std::string_view valueName, std::uint32_t value) {
    std::vector<std::byte> bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        // Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02
        // 01.
        bytes.push_back(static_cast<std::byte>((value >> shift) & 0xFF));
    }
    putValue(root, subKeyPath, valueName, registry_type::Dword, std::move(bytes));
}

// A bad root, a bad path, a missing key and a missing value all give an empty result, without the
// exception that the set-up calls throw.
std::optional<RegistryValue> MemoryRegistryStore::storedValue(RegistryKey root,
                                                              std::string_view subKeyPath,
                                                              std::string_view valueName) {
    const auto components = splitSubKeyPath(subKeyPath);
    if (!isPredefinedRoot(root) || !components) {
        return std::nullopt;
    }
    RegistryTreeKey* key = roots_[root].find(*components);
    if (key == nullptr) {
        return std::nullopt;
    }
    return key->findValue(valueName);
}

} // namespace tintora::platform
