#include "platform/registry/name_index_p.h"

#include "platform/registry/registry_names.h"
#include "platform/registry/registry_tree.h"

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

void KeyBlockList::push_back(const KeyBlock& block) {
    if (size_ == 0) {
        first_ = block;
    } else {
        if (!more_) {
            more_ = std::make_unique<std::vector<KeyBlock>>(1, first_);
        }
        more_->push_back(block);
    }
    ++size_;
}

void KeyBlockList::shrink_to_fit() {
    if (more_) {
        more_->shrink_to_fit();
    }
}

RegistryTreeKey::RegistryTreeKey(std::string name)
    : name_(std::move(name)), foldedHash_(hashOf(foldName(name_))) {}

RegistryTreeKey::RegistryTreeKey(std::string name, std::uint32_t foldedHash)
    : name_(std::move(name)), foldedHash_(foldedHash) {}

RegistryTreeKey::RegistryTreeKey(RegistryTreeKey&&) noexcept = default;
RegistryTreeKey& RegistryTreeKey::operator=(RegistryTreeKey&&) noexcept = default;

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
        const auto position = subKeyIndex_->find(
            hash, [&](std::uint32_t at) { return foldName(subKeys_[at]->name_) == folded; });
        return position ? subKeys_[*position].get() : nullptr;
    }
    for (const auto& sub : subKeys_) {
        if (sub->foldedHash_ == hash && foldName(sub->name_) == folded) {
            return sub.get();
        }
    }
    return nullptr;
}

void RegistryTreeKey::indexSubKeys() const {
    if (!subKeyIndex_) {
        subKeyIndex_ = std::make_unique<NameIndex>();
    }
    subKeyIndex_->clear();
    for (std::uint32_t i = 0; i < subKeys_.size(); ++i) {
        subKeyIndex_->insert(subKeys_[i]->foldedHash_, i);
    }
}

RegistryTreeKey& RegistryTreeKey::subKey(std::string_view name) {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = hashOf(folded);
    if (RegistryTreeKey* existing = findFolded(folded, hash)) {
        return *existing;
    }
    std::unique_ptr<RegistryTreeKey> created(new RegistryTreeKey(std::string(name), hash));
    created->source_ = source_;
    if (subKeysSorted_ && !subKeys_.empty() && !(foldName(subKeys_.back()->name_) < folded)) {
        subKeysSorted_ = false;
    }
    subKeys_.push_back(std::move(created));
    RegistryTreeKey& added = *subKeys_.back();
    if (subKeyIndex_) {
        subKeyIndex_->insert(hash, static_cast<std::uint32_t>(subKeys_.size() - 1));
    } else if (subKeys_.size() > kMostWithoutIndex) {
        indexSubKeys();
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
        // The index holds positions, which the sort has changed.
        if (subKeyIndex_) {
            indexSubKeys();
        }
    }
    return subKeys_;
}

std::string RegistryTreeKey::nameOf(const StoredValue& value) const {
    if (value.held && value.held->name) {
        return *value.held->name;
    }
    return source_->valueName(value.offset);
}

const RegistryTreeKey::StoredValue* RegistryTreeKey::findStored(std::string_view name,
                                                                std::string* spelling) const {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = hashOf(folded);
    // Values keep no folded name: one whose hash matches is folded to be sure.
    const auto matches = [&](const StoredValue& value) {
        std::string own = nameOf(value);
        if (foldName(own) != folded) {
            return false;
        }
        if (spelling != nullptr) {
            *spelling = std::move(own);
        }
        return true;
    };
    if (valueIndex_) {
        const auto position =
            valueIndex_->find(hash, [&](std::uint32_t at) { return matches(values_[at]); });
        return position ? &values_[*position] : nullptr;
    }
    for (const StoredValue& value : values_) {
        if (value.foldedHash == hash && matches(value)) {
            return &value;
        }
    }
    return nullptr;
}

RegistryValue RegistryTreeKey::decoded(const StoredValue& value, std::string name) const {
    RegistryValue out;
    out.name = std::move(name);
    out.type = value.type;
    if (value.held && value.held->data) {
        out.data = *value.held->data;
    } else if (value.span.lineCount != 0) {
        out.data = source_->valueData(value.offset);
    }
    if (value.span.lineCount != 0) {
        out.span = value.span;
    }
    if (value.held) {
        out.earlierSpans = value.held->earlierSpans;
    }
    return out;
}

std::optional<RegistryValue> RegistryTreeKey::findValue(std::string_view name) const {
    std::string spelling;
    const StoredValue* value = findStored(name, &spelling);
    if (value == nullptr) {
        return std::nullopt;
    }
    return decoded(*value, std::move(spelling));
}

std::vector<RegistryValue> RegistryTreeKey::values() const {
    std::vector<RegistryValue> out;
    out.reserve(values_.size());
    for (const StoredValue& value : values_) {
        out.push_back(decoded(value, nameOf(value)));
    }
    return out;
}

std::string RegistryTreeKey::valueName(std::size_t index) const {
    return nameOf(values_.at(index));
}

std::optional<FileSpan> RegistryTreeKey::valueSpan(std::size_t index) const {
    const StoredValue& value = values_.at(index);
    return value.span.lineCount != 0 ? std::optional<FileSpan>(value.span) : std::nullopt;
}

RegistryTreeKey::StoredValue& RegistryTreeKey::addValue(std::uint32_t hash) {
    StoredValue added;
    added.foldedHash = hash;
    values_.push_back(std::move(added));
    const auto position = static_cast<std::uint32_t>(values_.size() - 1);
    if (valueIndex_) {
        valueIndex_->insert(hash, position);
    } else if (values_.size() > kMostWithoutIndex) {
        valueIndex_ = std::make_unique<NameIndex>();
        for (std::uint32_t i = 0; i < values_.size(); ++i) {
            valueIndex_->insert(values_[i].foldedHash, i);
        }
    }
    return values_.back();
}

RegistryTreeKey::HeldValue& RegistryTreeKey::held(StoredValue& value) {
    if (!value.held) {
        value.held = std::make_unique<HeldValue>();
    }
    return *value.held;
}

void RegistryTreeKey::setValue(std::string_view name, std::uint32_t type,
                               std::vector<std::byte> data) {
    auto* value = const_cast<StoredValue*>(findStored(name));
    if (value == nullptr) {
        value = &addValue(hashOf(foldName(name)));
        held(*value).name = std::string(name);
    }
    value->type = type;
    held(*value).data = std::move(data);
}

void RegistryTreeKey::putFileValue(std::string_view name, std::uint32_t type, std::uint32_t offset,
                                   const FileSpan& span) {
    auto* value = const_cast<StoredValue*>(findStored(name));
    if (value == nullptr) {
        value = &addValue(hashOf(foldName(name)));
    } else {
        // The later line wins, but the value keeps the name it was first
        // read with, which that line may spell otherwise.
        HeldValue& earlier = held(*value);
        if (!earlier.name) {
            earlier.name = nameOf(*value);
        }
        earlier.data.reset();
        if (value->span.lineCount != 0) {
            earlier.earlierSpans.push_back(value->span);
        }
    }
    value->type = type;
    value->offset = offset;
    value->span = span;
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
