#pragma once

#include "platform/api/registry_store.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora::modRegistry {

// The root of a short name such as "HKCU", in any case; 0 for an unknown name.
platform::RegistryKey ShortRootKey(std::string_view name);

// Appends the names of the key's sub-keys to list, each as the key is named
// (leading and trailing spaces kept) and followed by a NUL, then one more NUL (two for a key
// without sub-keys). Returns 99 for an unknown short root name, the open's code when the key cannot
// be opened, else the close's result.
std::int32_t ListSubKeys(platform::RegistryStore& store, std::string_view rootName,
                         std::string_view subKeyPath, std::string& list);

} // namespace tintora::modRegistry
