#include "platform/registry/registry_tree.h"

#include "platform/registry/registry_names.h"

#include <algorithm>
#include <utility>

namespace tintora::platform {

using registry_names::foldName;

RegistryTreeKey::RegistryTreeKey(std::string name)
    : name_(std::move(name)), foldedName_(foldName(name_)) {}

RegistryTreeKey::~RegistryTreeKey() {
    // The keys below are taken apart one at a time from a list, not each
    // inside its parent's destructor, which would nest as deep as the keys.
    std::vector<std::unique_ptr<RegistryTreeKey>> pending = std::move(subKeys_);
    subKeyIndex_.clear();
    while (!pending.empty()) {
        std::unique_ptr<RegistryTreeKey> key = std::move(pending.back());
        pending.pop_back();
        for (auto& sub : key->subKeys_) {
            pending.push_back(std::move(sub));
        }
        key->subKeys_.clear();
        key->subKeyIndex_.clear();
    }
}

RegistryTreeKey* RegistryTreeKey::findSubKey(std::string_view name) const {
    const auto it = subKeyIndex_.find(foldName(name));
    return it == subKeyIndex_.end() ? nullptr : it->second;
}

RegistryTreeKey& RegistryTreeKey::subKey(std::string_view name) {
    std::u16string folded = foldName(name);
    if (const auto it = subKeyIndex_.find(folded); it != subKeyIndex_.end()) {
        return *it->second;
    }
    if (!subKeys_.empty() && !(subKeys_.back()->foldedName_ < folded)) {
        subKeysSorted_ = false;
    }
    subKeys_.push_back(std::make_unique<RegistryTreeKey>(std::string(name)));
    RegistryTreeKey& created = *subKeys_.back();
    subKeyIndex_.emplace(std::move(folded), &created);
    return created;
}

const std::vector<std::unique_ptr<RegistryTreeKey>>& RegistryTreeKey::subKeys() const {
    if (!subKeysSorted_) {
        std::sort(subKeys_.begin(), subKeys_.end(),
                  [](const std::unique_ptr<RegistryTreeKey>& a,
                     const std::unique_ptr<RegistryTreeKey>& b) {
                      return a->foldedName_ < b->foldedName_;
                  });
        subKeysSorted_ = true;
    }
    return subKeys_;
}

RegistryValue* RegistryTreeKey::findValue(std::string_view name) {
    const auto it = valueIndex_.find(foldName(name));
    return it == valueIndex_.end() ? nullptr : &values_[it->second];
}

const RegistryValue* RegistryTreeKey::findValue(std::string_view name) const {
    const auto it = valueIndex_.find(foldName(name));
    return it == valueIndex_.end() ? nullptr : &values_[it->second];
}

RegistryValue& RegistryTreeKey::value(std::string_view name) {
    if (RegistryValue* existing = findValue(name)) {
        return *existing;
    }
    valueIndex_.emplace(foldName(name), values_.size());
    values_.push_back(RegistryValue{std::string(name), 0, {}, std::nullopt, {}});
    return values_.back();
}

const RegistryTreeKey* RegistryTreeKey::find(const std::vector<std::string>& components) const {
    const RegistryTreeKey* key = this;
    for (const std::string& component : components) {
        key = key->findSubKey(component);
        if (key == nullptr) {
            return nullptr;
        }
    }
    return key;
}

RegistryTreeKey* RegistryTreeKey::find(const std::vector<std::string>& components) {
    return const_cast<RegistryTreeKey*>(std::as_const(*this).find(components));
}

std::optional<std::vector<std::string>> splitSubKeyPath(std::string_view path) {
    std::vector<std::string> components;
    if (path.empty()) {
        return components;
    }
    if (path.back() == '\\') {
        path.remove_suffix(1);
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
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
