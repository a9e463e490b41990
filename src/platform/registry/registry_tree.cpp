/*
 * Builds and searches a tree of registry keys whose records lie in one list owned by the root and
 * refer to each other by index. A name is folded and hashed, then findFolded looks for it among a
 * key's sub-keys; when it is missing, addSubKey appends a record and the caller gives that record
 * its name. Appending out of order only clears a sorted flag, and subKeys() puts the list in order
 * when it is next asked for. Keys named by the text need it set with setText before their names
 * can be read.
 */
#include "platform/registry/registry_tree_p.h"

#include "platform/registry/registry_names.h"

#include <algorithm>
#include <utility>

namespace tintora::platform {

using registry_names::foldName;

// Narrowed to 32 bits, so different names may share a hash. Both findFolded and findStored compare
// the folded names as well before they accept a match.
std::uint32_t foldedNameHash(const std::u16string& folded) {
    return static_cast<std::uint32_t>(std::hash<std::u16string>{}(folded));
}

// The index is not checked here, so it must be below size().
RegistryTreeKey* SubKeyList::operator[](std::size_t index) const {
    return &owner_->keyAt(keys_[index]);
}

// An unnamed root takes no extra record. kNameHeld is set only once the name is stored, as name()
// then reads it without a check.
RegistryTreeKey::RegistryTreeKey(std::string name) : tree_(new Tree), flags_(kOwnsTree) {
    if (!name.empty()) {
        extra().rareState().name = std::move(name);
        flags_ |= kNameHeld;
    }
}

// The tree itself stays where it is on the heap, so the keys below, which point to it, stay valid.
// The source loses kOwnsTree along with its pointer, and its destructor then frees nothing.
RegistryTreeKey::RegistryTreeKey(RegistryTreeKey&& other) noexcept
    : tree_(std::exchange(other.tree_, nullptr)), nameOffset_(other.nameOffset_),
      nameLength_(other.nameLength_), flags_(std::exchange(other.flags_, 0)),
      headerLine_(other.headerLine_), extra_(std::exchange(other.extra_, kNone)) {}

RegistryTreeKey& RegistryTreeKey::operator=(RegistryTreeKey&& other) noexcept {
    // Without this test a move onto itself would free the very tree the key is to keep.
    if (this != &other) {
        if ((flags_ & kOwnsTree) != 0) {
            delete tree_;
        }
        tree_ = std::exchange(other.tree_, nullptr);
        nameOffset_ = other.nameOffset_;
        nameLength_ = other.nameLength_;
        flags_ = std::exchange(other.flags_, 0);
        headerLine_ = other.headerLine_;
        extra_ = std::exchange(other.extra_, kNone);
    }
    return *this;
}

// The keys below are records of the tree's lists, freed with them and not
// one inside another, however deep they nest.
RegistryTreeKey::~RegistryTreeKey() {
    // Records in the tree's list lack kOwnsTree. Were it set on one, freeing the list would delete
    // the tree a second time.
    if ((flags_ & kOwnsTree) != 0) {
        delete tree_;
    }
}

void RegistryTreeKey::setText(const TreeText* text) {
    tree_->text = text;
}

RegistryTreeKey::Extra* RegistryTreeKey::extraOrNull() const {
    return extra_ == kNone ? nullptr : &tree_->extras[extra_];
}

// Makes the record on first use, even from const methods such as indexSubKeys. The list is a deque
// that grows only at its end, so references to other keys' records stay good.
RegistryTreeKey::Extra& RegistryTreeKey::extra() const {
    if (extra_ == kNone) {
        tree_->extras.emplace_back();
        // The record is in the tree's list, which only this key's tree changes.
        const_cast<RegistryTreeKey*>(this)->extra_ =
            static_cast<std::uint32_t>(tree_->extras.size() - 1);
    }
    return tree_->extras[extra_];
}

RegistryTreeKey& RegistryTreeKey::keyAt(std::uint32_t index) const {
    return tree_->keys[index];
}

std::string RegistryTreeKey::name() const {
    if ((flags_ & kNameHeld) != 0) {
        return *extraOrNull()->rare->name;
    }
    // A key whose name is neither held nor placed in the text reads as the empty name, which is
    // also the state of a record fresh from addSubKey.
    if (nameLength_ == 0 || tree_->text == nullptr) {
        return {};
    }
    return tree_->text->keyName(nameOffset_, nameLength_);
}

std::u16string RegistryTreeKey::foldedName() const {
    if ((flags_ & kNameHeld) != 0 || nameLength_ == 0 || tree_->text == nullptr) {
        return foldName(name());
    }
    return tree_->text->foldedKeyName(nameOffset_, nameLength_);
}

RegistryTreeKey* RegistryTreeKey::findSubKey(std::string_view name) const {
    const std::u16string folded = foldName(name);
    return findFolded(folded, foldedNameHash(folded));
}

// Uses the index if there is one, a plain look through while out of order, and a binary search
// otherwise. The index must be tried first, since it exists only while the list is out of order.
RegistryTreeKey* RegistryTreeKey::findFolded(const std::u16string& folded,
                                             std::uint32_t hash) const {
    const Extra* extra = extraOrNull();
    if (extra == nullptr || extra->subKeys.empty()) {
        return nullptr;
    }
    const std::vector<std::uint32_t>& subKeys = extra->subKeys;
    if (extra->rare && !extra->rare->subKeyIndex.empty()) {
        // The index yields positions in subKeys, not places in the tree's list, so each goes
        // through subKeys[at] to reach its key.
        const auto position = extra->rare->subKeyIndex.find(
            hash, [&](std::uint32_t at) { return keyAt(subKeys[at]).foldedName() == folded; });
        return position ? &keyAt(subKeys[*position]) : nullptr;
    }
    if (!extra->subKeysSorted) {
        for (const std::uint32_t sub : subKeys) {
            if (keyAt(sub).foldedName() == folded) {
                return &keyAt(sub);
            }
        }
        return nullptr;
    }
    // In order: a name past the last one (the next key of a file written in
    // order) is told apart with one look.
    std::size_t low = 0;
    std::size_t high = subKeys.size();
    if (keyAt(subKeys.back()).foldedName() < folded) {
        return nullptr;
    }
    // Finds the first name not less than the one sought. With a, c, e and "c" sought: middle 1 is
    // not less, so high is 1; middle 0 is less, so low is 1, and position 1 is compared for
    // equality.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (keyAt(subKeys[middle]).foldedName() < folded) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low < subKeys.size() && keyAt(subKeys[low]).foldedName() == folded) {
        return &keyAt(subKeys[low]);
    }
    return nullptr;
}

// Sub-keys keep no hash, unlike values, so the name is folded again each time. A key that has no
// name yet would hash as the empty one.
std::uint32_t RegistryTreeKey::subKeyHash(std::uint32_t position) const {
    return foldedNameHash(keyAt(extraOrNull()->subKeys[position]).foldedName());
}

void RegistryTreeKey::indexSubKeys() const {
    Extra& own = extra();
    own.rareState().subKeyIndex.build(static_cast<std::uint32_t>(own.subKeys.size()),
                                      [this](std::uint32_t at) { return subKeyHash(at); });
}

// Expects that findFolded has just failed for this name, as no duplicate is looked for here. The
// caller must name the returned key before any other lookup or sort.
RegistryTreeKey& RegistryTreeKey::addSubKey(const std::u16string& folded, std::uint32_t hash) {
    Extra& own = extra();
    if (own.subKeysSorted && !own.subKeys.empty() &&
        !(keyAt(own.subKeys.back()).foldedName() < folded)) {
        own.subKeysSorted = false;
    }
    // The index is made of the keys there already: the new one is not named
    // yet, and goes in by the hash given.
    const bool indexed = own.rare && !own.rare->subKeyIndex.empty();
    // With 16 keys out of order, the 17th builds the index of those 16 and is then appended to it.
    // A long ordered list that gets its first key out of order is indexed at once.
    if (!indexed && !own.subKeysSorted && own.subKeys.size() >= kMostWithoutIndex) {
        indexSubKeys();
    }
    // Growing the deque at its end moves no key, so this key and pointers given out earlier stay
    // valid.
    tree_->keys.emplace_back(InTree{tree_});
    own.subKeys.push_back(static_cast<std::uint32_t>(tree_->keys.size() - 1));
    if (own.rare && !own.rare->subKeyIndex.empty()) {
        own.rare->subKeyIndex.append(hash, [this](std::uint32_t at) { return subKeyHash(at); });
    }
    return tree_->keys.back();
}

RegistryTreeKey& RegistryTreeKey::subKey(std::string_view name) {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = foldedNameHash(folded);
    // An existing key is returned with the spelling it already has.
    if (RegistryTreeKey* existing = findFolded(folded, hash)) {
        return *existing;
    }
    RegistryTreeKey& added = addSubKey(folded, hash);
    added.extra().rareState().name = std::string(name);
    added.flags_ |= kNameHeld;
    return added;
}

RegistryTreeKey& RegistryTreeKey::subKeyInText(std::string_view name, std::uint32_t offset,
                                               std::uint32_t length) {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = foldedNameHash(folded);
    if (RegistryTreeKey* existing = findFolded(folded, hash)) {
        return *existing;
    }
    // nameLength_ has 16 bits. A longer name is held in memory instead, where its length is not
    // limited by that field.
    if (length > 0xFFFF) {
        return subKey(name);
    }
    RegistryTreeKey& added = addSubKey(folded, hash);
    added.nameOffset_ = offset;
    added.nameLength_ = static_cast<std::uint16_t>(length);
    return added;
}

SubKeyList RegistryTreeKey::subKeys() const {
    SubKeyList list;
    list.owner_ = this;
    Extra* own = extraOrNull();
    if (own == nullptr) {
        return list;
    }
    // Although the method is const, it may reorder the key's own list. Only the indices move; the
    // key records stay in place, so pointers to them still hold.
    if (!own->subKeysSorted) {
        // Each name is folded once for the sort, not at every comparison.
        std::vector<std::pair<std::u16string, std::uint32_t>> order;
        order.reserve(own->subKeys.size());
        for (const std::uint32_t sub : own->subKeys) {
            order.emplace_back(keyAt(sub).foldedName(), sub);
        }
        std::sort(order.begin(), order.end());
        for (std::size_t i = 0; i < order.size(); ++i) {
            own->subKeys[i] = order[i].second;
        }
        own->subKeysSorted = true;
        // In order, they are found by binary search; the index (of the
        // positions the sort has changed) is no longer needed.
        if (own->rare) {
            // findFolded prefers the index to the sorted flag, so one left here would lead to
            // wrong keys. A later key out of order makes addSubKey build it anew when there are
            // enough.
            own->rare->subKeyIndex.clear();
        }
    }
    list.keys_ = own->subKeys.data();
    list.size_ = own->subKeys.size();
    return list;
}

// Blocks must be added in file order, because spanOf takes the last one that starts before a
// value's line.
void RegistryTreeKey::addBlock(std::uint32_t headerLine) {
    if (headerLine_ == kNone) {
        headerLine_ = headerLine;
    } else {
        extra().rareState().moreBlocks.push_back(headerLine);
    }
}

std::size_t RegistryTreeKey::blockCount() const {
    if (headerLine_ == kNone) {
        return 0;
    }
    const Extra* own = extraOrNull();
    return 1 + (own != nullptr && own->rare ? own->rare->moreBlocks.size() : 0);
}

std::uint32_t RegistryTreeKey::blockHeaderLine(std::size_t index) const {
    return index == 0 ? headerLine_ : extraOrNull()->rare->moreBlocks.at(index - 1);
}

std::vector<KeyBlock> RegistryTreeKey::blocks() const {
    std::vector<KeyBlock> out;
    for (std::size_t i = 0; i < blockCount(); ++i) {
        out.push_back(tree_->text->block(blockHeaderLine(i)));
    }
    return out;
}

void RegistryTreeKey::shrinkToFit() {
    if (Extra* own = extraOrNull()) {
        own->values.shrink_to_fit();
    }
}

// No components give this key itself. Links are not followed, as isLink() is not asked on the way.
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
    // Casting const away is sound, as this overload is called on a key that is not const.
    return const_cast<RegistryTreeKey*>(std::as_const(*this).find(components));
}

std::optional<std::vector<std::string>> splitSubKeyPath(std::string_view path) {
    std::vector<std::string> components;
    if (path.empty()) {
        return components;
    }
    // Only one "\" is removed. "a\b\" gives a and b, while "\" alone becomes an empty path here
    // and is then refused for its empty component.
    if (path.back() == '\\') {
        path.remove_suffix(1);
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        // Without a further "\", end is npos and the length runs past the end, which substr cuts
        // to what is left. start is at most the path's size, so substr does not throw.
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
