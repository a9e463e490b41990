/*
 * Looks up and creates keys and values in a registry tree held in memory, with names compared
 * regardless of case. A key keeps its sub-keys sorted by folded name for binary search, and its
 * values in the order they were added, searched one by one. Look-ups give null for what is absent,
 * while subKey and value create it. splitSubKeyPath makes the component list that find walks.
 */
#include "platform/registry_tree.h"

#include "platform/registry_names.h"

#include <algorithm>

namespace tintora::platform {

using registry_names::compareNames;
using registry_names::foldName;

// The wanted name is folded once, not at every step of the search. This order must agree with that
// of compareNames, by which subKey inserts, or existing keys would be missed.
RegistryTreeKey* RegistryTreeKey::findSubKey(std::string_view name) const {
    const std::u16string folded = foldName(name);
    const auto it = std::lower_bound(
        subKeys_.begin(), subKeys_.end(), folded,
        [](const std::unique_ptr<RegistryTreeKey>& key, const std::u16string& wanted) {
            return foldName(key->name()) < wanted;
        });
    if (it != subKeys_.end() && foldName((*it)->name()) == folded) {
        return it->get();
    }
    return nullptr;
}

RegistryTreeKey& RegistryTreeKey::subKey(std::string_view name) {
    const auto it =
        std::lower_bound(subKeys_.begin(), subKeys_.end(), name,
                         [](const std::unique_ptr<RegistryTreeKey>& key, std::string_view wanted) {
                             return compareNames(key->name(), wanted) < 0;
                         });
    if (it != subKeys_.end() && compareNames((*it)->name(), name) == 0) {
        return **it;
    }
    // Inserting at the place the search found keeps the list sorted. References to other sub-keys
    // stay valid, since the list holds pointers to them.
    return **subKeys_.insert(it, std::make_unique<RegistryTreeKey>(std::string(name)));
}

RegistryValue* RegistryTreeKey::findValue(std::string_view name) {
    const auto it = std::find_if(values_.begin(), values_.end(), [&](const RegistryValue& v) {
        return registry_names::sameName(v.name, name);
    });
    return it == values_.end() ? nullptr : &*it;
}

const RegistryValue* RegistryTreeKey::findValue(std::string_view name) const {
    return const_cast<RegistryTreeKey*>(this)->findValue(name);
}

RegistryValue& RegistryTreeKey::value(std::string_view name) {
    if (RegistryValue* existing = findValue(name)) {
        return *existing;
    }
    values_.push_back(RegistryValue{std::string(name), 0, {}, std::nullopt});
    return values_.back();
}

RegistryTreeKey* RegistryTreeKey::find(const std::vector<std::string>& components) {
    // An empty list of components gives this key itself.
    RegistryTreeKey* key = this;
    for (const std::string& component : components) {
        key = key->findSubKey(component);
        if (key == nullptr) {
            return nullptr;
        }
    }
    return key;
}

std::optional<std::vector<std::string>> splitSubKeyPath(std::string_view path) {
    std::vector<std::string> components;
    if (path.empty()) {
        return components;
    }
    // One closing "\" is allowed: "a\b\" gives a and b. A second one, or a path of "\" alone,
    // leaves an empty part and gives nothing.
    if (path.back() == '\\') {
        path.remove_suffix(1);
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        // For the last part end is npos, and substr cuts the oversized count to what is left.
        const std::string_view part = path.substr(start, end - start);
        if (part.empty()) {
            return std::nullopt;
        }
        components.emplace_back(part);
        if (end == std::string_view::npos) {
            return components;
        }
        start = end + 1;
    }
}

} // namespace tintora::platform
