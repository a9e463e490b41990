/*
 * Serves registry calls on numeric handles. A handle stands for a root plus path components, not
 * for a node in a tree, so queries and enumeration walk the path again through rootTree and
 * resolveKey and see the tree as it is then. Open keys live in handles_, which openKey fills and
 * closeKey empties; predefined roots work without an entry. Reads, writes and enumeration check
 * the handle first, then its access bits, and writes go on to the subclass's storeValue.
 */
#include "platform/registry/registry_links_p.h"
#include "platform/registry/tree_registry_store_p.h"

#include <algorithm>
#include <cstring>

namespace tintora::platform {

namespace status = registry_status;

// Both ends count, and so does any number between them; openKey must not hand one of these out.
bool TreeRegistryStore::isPredefinedRoot(RegistryKey key) {
    return key >= registry_root::ClassesRoot && key <= registry_root::DynData;
}

// For a root the result points into the caller's rootEntry, with all access bits set, so rootEntry
// must outlive it. Otherwise it points into handles_ and lasts until that handle is closed.
const TreeRegistryStore::OpenedKey* TreeRegistryStore::lookUp(RegistryKey key,
                                                              OpenedKey& rootEntry) const {
    if (isPredefinedRoot(key)) {
        rootEntry = OpenedKey{KeyPlace{key, {}}, ~std::uint32_t{0}};
        return &rootEntry;
    }
    const auto it = handles_.find(key);
    return it == handles_.end() ? nullptr : &it->second;
}

std::int32_t TreeRegistryStore::keyAt(const KeyPlace& place, RegistryTreeKey*& key) {
    RegistryTreeKey* tree = nullptr;
    if (const std::int32_t result = rootTree(place.root, tree); result != status::Success) {
        return result;
    }
    // Links are followed as the registry follows them.
    const ResolvedKey reached = resolveKey(*tree, place.components);
    switch (reached.lookup) {
    case KeyLookup::Found:
        // resolveKey gives a const key, but the tree came from rootTree as non-const.
        key = const_cast<RegistryTreeKey*>(reached.key);
        return status::Success;
    case KeyLookup::Elsewhere:
        return status::UnfollowedLink;
    case KeyLookup::Missing:
        break;
    }
    return status::NotFound;
}

std::int32_t TreeRegistryStore::openKey(RegistryKey root, std::string_view subKeyPath,
                                        std::uint32_t access, RegistryKey& key) {
    OpenedKey rootEntry;
    const OpenedKey* parent = lookUp(root, rootEntry);
    if (parent == nullptr) {
        return status::InvalidHandle;
    }
    const auto components = splitSubKeyPath(subKeyPath);
    if (!components) {
        return status::NotFound;
    }
    // The new key gets the access asked for, not the parent's, and its path is the parent's with
    // the new components appended: A\B opened with C becomes A, B, C.
    OpenedKey opened{parent->place, access};
    opened.place.components.insert(opened.place.components.end(), components->begin(),
                                   components->end());
    RegistryTreeKey* found = nullptr;
    // The key must exist before a handle number is used up, so a failed open leaves no entry
    // behind.
    if (const std::int32_t result = keyAt(opened.place, found); result != status::Success) {
        return result;
    }
    // The counter can wrap round, so numbers still open and those of the roots are skipped.
    while (handles_.count(nextHandle_) != 0 || isPredefinedRoot(nextHandle_)) {
        ++nextHandle_;
    }
    key = nextHandle_++;
    handles_.emplace(key, std::move(opened));
    return status::Success;
}

std::int32_t TreeRegistryStore::queryValue(RegistryKey key, std::string_view valueName,
                                           std::uint32_t& type, std::byte* buffer,
                                           std::uint32_t& size) {
    OpenedKey rootEntry;
    const OpenedKey* opened = lookUp(key, rootEntry);
    if (opened == nullptr) {
        return status::InvalidHandle;
    }
    if ((opened->access & registry_access::QueryValue) == 0) {
        return status::AccessDenied;
    }
    RegistryTreeKey* found = nullptr;
    if (const std::int32_t result = keyAt(opened->place, found); result != status::Success) {
        // The key was there when it was opened, so a missing path now means it was deleted since;
        // NotFound is kept for a missing value.
        return result == status::NotFound ? status::KeyDeleted : result;
    }
    const std::optional<RegistryValue> value = found->findValue(valueName);
    if (!value) {
        return status::NotFound;
    }
    // The type is set before the size checks, so callers get it even with MoreData.
    type = value->type;
    const auto needed = static_cast<std::uint32_t>(value->data.size());
    if (buffer == nullptr) {
        size = needed;
        return status::Success;
    }
    // On entry size is the buffer's capacity: with 4 for a value of 10 bytes, nothing is copied
    // and size becomes 10.
    if (needed > size) {
        size = needed;
        return status::MoreData;
    }
    std::copy(value->data.begin(), value->data.end(), buffer);
    size = needed;
    return status::Success;
}

std::int32_t TreeRegistryStore::setValue(RegistryKey key, std::string_view valueName,
                                         std::uint32_t type, const std::byte* data,
                                         std::uint32_t size) {
    OpenedKey rootEntry;
    const OpenedKey* opened = lookUp(key, rootEntry);
    if (opened == nullptr) {
        return status::InvalidHandle;
    }
    if ((opened->access & registry_access::SetValue) == 0) {
        return status::AccessDenied;
    }
    // Null data is accepted with size 0 and stores an empty value.
    if (data == nullptr && size != 0) {
        return status::InvalidParameter;
    }
    std::vector<std::byte> bytes(data, data + size);
    return storeValue(opened->place, valueName, type, std::move(bytes));
}

std::int32_t TreeRegistryStore::enumKey(RegistryKey key, std::uint32_t index, char* buffer,
                                        std::uint32_t bufferSize) {
    OpenedKey rootEntry;
    const OpenedKey* opened = lookUp(key, rootEntry);
    if (opened == nullptr) {
        return status::InvalidHandle;
    }
    if ((opened->access & registry_access::EnumerateSubKeys) == 0) {
        return status::AccessDenied;
    }
    RegistryTreeKey* found = nullptr;
    if (const std::int32_t result = keyAt(opened->place, found); result != status::Success) {
        return result == status::NotFound ? status::KeyDeleted : result;
    }
    if (index >= found->subKeys().size()) {
        return status::NoMoreItems;
    }
    const std::string& name = found->subKeys()[index]->name();
    // The terminating NUL needs room too: a name of 3 bytes needs a buffer of 4.
    if (buffer == nullptr || name.size() + 1 > bufferSize) {
        return status::MoreData;
    }
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = '\0';
    return status::Success;
}

// Closing a root succeeds and changes nothing; closing another handle twice gives InvalidHandle
// the second time.
std::int32_t TreeRegistryStore::closeKey(RegistryKey key) {
    if (isPredefinedRoot(key)) {
        return status::Success;
    }
    return handles_.erase(key) == 1 ? status::Success : status::InvalidHandle;
}

} // namespace tintora::platform
