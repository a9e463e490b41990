#include "registry/mod_registry.h"

#include <array>
#include <cctype>

namespace tintora::modRegistry {

namespace {

using platform::RegistryKey;

struct ShortName {
    std::string_view name;
    RegistryKey key;
};
// Tried in this order; the performance data root has no short name.
constexpr std::array<ShortName, 6> kShortNames{{
    {"HKCU", platform::registry_root::CurrentUser},
    {"HKLM", platform::registry_root::LocalMachine},
    {"HKU", platform::registry_root::Users},
    {"HKDD", platform::registry_root::DynData},
    {"HKCC", platform::registry_root::CurrentConfig},
    {"HKCR", platform::registry_root::ClassesRoot},
}};

constexpr std::int32_t kUnknownRootStatus = 99;
constexpr std::uint32_t kNameBufferSize = 2048;

} // namespace

RegistryKey ShortRootKey(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const ShortName& shortName : kShortNames) {
        if (shortName.name == upper) {
            return shortName.key;
        }
    }
    return 0;
}

std::int32_t ListSubKeys(platform::RegistryStore& store, std::string_view rootName,
                         std::string_view subKeyPath, std::string& list) {
    std::int32_t status = kUnknownRootStatus;
    const RegistryKey root = ShortRootKey(rootName);
    if (root == 0) {
        return status;
    }
    RegistryKey key = 0;
    status = store.openKey(root, subKeyPath, platform::registry_access::EnumerateSubKeys, key);
    if (status != 0) {
        return status;
    }
    try {
        std::string buffer;
        for (std::uint32_t index = 0;; ++index) {
            buffer.assign(kNameBufferSize, ' ');
            const std::int32_t result = store.enumKey(key, index, buffer.data(), kNameBufferSize);
            status = result;
            if (result != 0) {
                break;
            }
            // The name as the key is named, leading spaces and all: the
            // spaces the buffer was filled with stand after its NUL.
            list += std::string_view(buffer).substr(0, buffer.find_last_not_of(' ') + 1);
        }
        list += '\0';
        if (list.size() == 1) {
            list += '\0';
        }
    } catch (...) {
        // An unexpected failure ends the listing with the status held at that
        // moment; the key is still given back.
        store.closeKey(key);
        return status;
    }
    return store.closeKey(key);
}

} // namespace tintora::modRegistry
