#include "platform/registry/registry_tree.h"

#include "platform/registry/registry_names.h"

#include <algorithm>
#include <new>
#include <utility>

namespace tintora::platform {

using registry_names::foldName;

namespace {

std::uint32_t hashOf(const std::u16string& folded) {
    return static_cast<std::uint32_t>(std::hash<std::u16string>{}(folded));
}

} // namespace

RegistryTreeKey::RegistryTreeKey(std::string name)
    : name_(std::move(name)), foldedHash_(hashOf(foldName(name_))) {}

RegistryTreeKey::RegistryTreeKey(std::string name, std::uint32_t foldedHash)
    : name_(std::move(name)), foldedHash_(foldedHash) {}

RegistryTreeKey::~RegistryTreeKey() {
    // The keys below are taken apart one at a time from a list, not each
    // inside its parent's destructor, which would nest as deep as the keys.
    std::vector<std::unique_ptr<RegistryTreeKey>> pending = std::move(subKeys_);
    subKeyIndex_.reset();
    try {
        while (!pending.empty()) {
            std::unique_ptr<RegistryTreeKey> key = std::move(pending.back());
            pending.pop_back();
            pending.reserve(pending.size() + key->subKeys_.size());
            for (auto& sub : key->subKeys_) {
                pending.push_back(std::move(sub));
            }
            key->subKeys_.clear();
            key->subKeyIndex_.reset();
        }
    } catch (const std::bad_alloc&) {
        // With no memory left for the list (a read that ran out of it is
        // being undone), what is left goes key inside key.
    }
}

RegistryTreeKey* RegistryTreeKey::findSubKey(std::string_view name) const {
    const std::u16string folded = foldName(name);
    return findFolded(folded, hashOf(folded));
}

RegistryTreeKey* RegistryTreeKey::findFolded(const std::u16string& folded,
                                             std::uint32_t hash) const {
    if (subKeyIndex_) {
        const auto [first, last] = subKeyIndex_->equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (foldName(it->second->name_) == folded) {
                return it->second;
            }
        }
        return nullptr;
    }
    for (const auto& sub : subKeys_) {
        if (sub->foldedHash_ == hash && foldName(sub->name_) == folded) {
            return sub.get();
        }
    }
    return nullptr;
}

RegistryTreeKey& RegistryTreeKey::subKey(std::string_view name) {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = hashOf(folded);
    if (RegistryTreeKey* existing = findFolded(folded, hash)) {
        return *existing;
    }
    std::unique_ptr<RegistryTreeKey> created(new RegistryTreeKey(std::string(name), hash));
    if (subKeysSorted_ && !subKeys_.empty() && !(foldName(subKeys_.back()->name_) < folded)) {
        subKeysSorted_ = false;
    }
    subKeys_.push_back(std::move(created));
    RegistryTreeKey& added = *subKeys_.back();
    if (subKeyIndex_) {
        subKeyIndex_->emplace(added.foldedHash_, &added);
    } else if (subKeys_.size() > kMostWithoutIndex) {
        subKeyIndex_ = std::make_unique<SubKeyIndex>();
        for (const auto& sub : subKeys_) {
            subKeyIndex_->emplace(sub->foldedHash_, sub.get());
        }
    }
    return added;
}

const std::vector<std::unique_ptr<RegistryTreeKey>>& RegistryTreeKey::subKeys() const {
    if (!subKeysSorted_) {
        // Each name is folded once for the sort, not at every comparison;
        // the keys move only once all the room the sort needs is had.
        std::vector<std::pair<std::u16string, std::size_t>> order;
        order.reserve(subKeys_.size());
        for (std::size_t i = 0; i < subKeys_.size(); ++i) {
            order.emplace_back(foldName(subKeys_[i]->name_), i);
        }
        std::sort(order.begin(), order.end());
        std::vector<std::unique_ptr<RegistryTreeKey>> sorted;
        sorted.reserve(subKeys_.size());
        for (const auto& entry : order) {
            sorted.push_back(std::move(subKeys_[entry.second]));
        }
        subKeys_ = std::move(sorted);
        subKeysSorted_ = true;
    }
    return subKeys_;
}

RegistryValue* RegistryTreeKey::findValue(std::string_view name) {
    return const_cast<RegistryValue*>(std::as_const(*this).findValue(name));
}

const RegistryValue* RegistryTreeKey::findValue(std::string_view name) const {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = hashOf(folded);
    // Values keep no folded name: one whose hash matches is folded to be sure.
    if (valueIndex_) {
        const auto [first, last] = valueIndex_->equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (foldName(values_[it->second].name) == folded) {
                return &values_[it->second];
            }
        }
        return nullptr;
    }
    for (const RegistryValue& value : values_) {
        if (value.foldedHash == hash && foldName(value.name) == folded) {
            return &value;
        }
    }
    return nullptr;
}

RegistryValue& RegistryTreeKey::value(std::string_view name) {
    if (RegistryValue* existing = findValue(name)) {
        return *existing;
    }
    RegistryValue added;
    added.name = std::string(name);
    added.foldedHash = hashOf(foldName(name));
    values_.push_back(std::move(added));
    const auto position = static_cast<std::uint32_t>(values_.size() - 1);
    if (valueIndex_) {
        valueIndex_->emplace(values_.back().foldedHash, position);
    } else if (values_.size() > kMostWithoutIndex) {
        valueIndex_ = std::make_unique<ValueIndex>();
        for (std::uint32_t i = 0; i < values_.size(); ++i) {
            valueIndex_->emplace(values_[i].foldedHash, i);
        }
    }
    return values_.back();
}

void RegistryTreeKey::shrinkToFit() {
    values_.shrink_to_fit();
    blocks.shrink_to_fit();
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
