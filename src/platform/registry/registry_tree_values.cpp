/*
 * Keeps a key's values as a hash and a text offset each, with whatever differs from the text held
 * apart in a map by position. findStored turns a folded name into a position, and decoded joins
 * the held parts with what the text gives. putFileValue records lines as a file is read, while
 * setValue lays new data over a value and leaves its offset alone. Values are appended and never
 * reordered or removed here, so a position can serve as key in both the map and the index.
 */
#include "platform/registry/registry_tree_p.h"

#include "platform/registry/registry_names.h"

#include <stdexcept>

namespace tintora::platform {

using registry_names::foldName;

std::size_t RegistryTreeKey::valueCount() const {
    const Extra* own = extraOrNull();
    return own == nullptr ? 0 : own->values.size();
}

// Looks without creating anything; null means that all there is to know of the value comes from
// the text.
const RegistryTreeKey::HeldValue* RegistryTreeKey::heldOf(std::uint32_t position) const {
    const Extra* own = extraOrNull();
    if (own == nullptr || !own->rare) {
        return nullptr;
    }
    const auto it = own->rare->held.find(position);
    return it == own->rare->held.end() ? nullptr : &it->second;
}

// Creates an empty record when there is none. That alone changes nothing a reader sees, since
// decoded and nameOf fall back to the text for each part not set.
RegistryTreeKey::HeldValue& RegistryTreeKey::held(std::uint32_t position) {
    return extra().rareState().held[position];
}

std::string RegistryTreeKey::nameOf(std::uint32_t position) const {
    if (const HeldValue* held = heldOf(position); held != nullptr && held->name) {
        return *held->name;
    }
    // Reached only with a real offset: a value without a line must have its name held, which
    // setValue sees to.
    return tree_->text->valueName(extraOrNull()->values[position].offset);
}

std::optional<std::uint32_t> RegistryTreeKey::findStored(const std::u16string& folded,
                                                         std::uint32_t hash,
                                                         std::string* spelling) const {
    const Extra* own = extraOrNull();
    if (own == nullptr || own->values.empty()) {
        return std::nullopt;
    }
    const std::vector<StoredValue>& values = own->values;
    // Values keep no folded name: one whose hash matches is folded to be sure.
    const auto matches = [&](std::uint32_t position) {
        // The hash is tested first because it is at hand, while the name may have to be read from
        // the text and folded.
        if (values[position].foldedHash != hash) {
            return false;
        }
        std::string name = nameOf(position);
        if (foldName(name) != folded) {
            return false;
        }
        // Filled on a match only, which saves findValue from reading the name a second time.
        if (spelling != nullptr) {
            *spelling = std::move(name);
        }
        return true;
    };
    if (own->rare && !own->rare->valueIndex.empty()) {
        return own->rare->valueIndex.find(hash, matches);
    }
    if (!own->valuesSorted) {
        for (std::uint32_t i = 0; i < values.size(); ++i) {
            if (matches(i)) {
                return i;
            }
        }
        return std::nullopt;
    }
    // In order: a name past the last one (the next value of a key written in
    // order) is told apart with one look.
    const auto last = static_cast<std::uint32_t>(values.size() - 1);
    if (foldName(nameOf(last)) < folded) {
        return std::nullopt;
    }
    std::uint32_t low = 0;
    // The last name is known not to be less than the one sought, so the search can end at last and
    // low is a valid position without a check. With a, c, e and "d" sought: middle 1 is less, low
    // becomes 2, and "e" fails the match.
    std::uint32_t high = last;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (foldName(nameOf(middle)) < folded) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (matches(low)) {
        return low;
    }
    return std::nullopt;
}

std::uint32_t RegistryTreeKey::addValue(const std::u16string& folded, std::uint32_t hash,
                                        std::uint32_t offset) {
    Extra& own = extra();
    // Compared before the new value goes in, while the last one is still its neighbour. Once
    // cleared, valuesSorted stays so, because values keep the order of their creation and are not
    // sorted later as sub-keys are.
    if (own.valuesSorted && !own.values.empty() &&
        !(foldName(nameOf(static_cast<std::uint32_t>(own.values.size() - 1))) < folded)) {
        own.valuesSorted = false;
    }
    own.values.push_back(StoredValue{hash, offset});
    const auto position = static_cast<std::uint32_t>(own.values.size() - 1);
    const auto hashOf = [&own](std::uint32_t at) {
        return own.values[at].foldedHash;
    };
    // An index already there takes just the new value. Otherwise the 17th value, if the list is
    // out of order, has one built over all 17, the new one included, so it must not be appended
    // too.
    if (own.rare && !own.rare->valueIndex.empty()) {
        own.rare->valueIndex.append(hash, hashOf);
    } else if (!own.valuesSorted && own.values.size() > kMostWithoutIndex) {
        own.rareState().valueIndex.build(static_cast<std::uint32_t>(own.values.size()), hashOf);
    }
    return position;
}

FileSpan RegistryTreeKey::spanOf(std::uint32_t offset) const {
    FileSpan span = tree_->text->valueLines(offset);
    // The block of the key that holds the line: the last to start before it.
    for (std::size_t i = 1; i < blockCount(); ++i) {
        if (blockHeaderLine(i) < span.firstLine) {
            span.block = static_cast<std::uint32_t>(i);
        }
    }
    return span;
}

RegistryValue RegistryTreeKey::decoded(std::uint32_t position, std::string name) const {
    const StoredValue& value = extraOrNull()->values[position];
    const HeldValue* held = heldOf(position);
    RegistryValue out;
    out.name = std::move(name);
    // Data set in memory hides the text's, yet the span below still tells where the old line
    // stands. A held record without data, made for a name or earlier lines, lets the text's data
    // through.
    if (held != nullptr && held->data) {
        out.type = held->type;
        out.data = *held->data;
    } else if (value.offset != kNone) {
        TreeText::Data data = tree_->text->valueData(value.offset);
        out.type = data.type;
        out.data = std::move(data.bytes);
    }
    if (value.offset != kNone) {
        out.span = spanOf(value.offset);
    }
    if (held != nullptr) {
        for (const std::uint32_t earlier : held->earlierOffsets) {
            out.earlierSpans.push_back(spanOf(earlier));
        }
    }
    return out;
}

std::optional<RegistryValue> RegistryTreeKey::findValue(std::string_view name) const {
    const std::u16string folded = foldName(name);
    std::string spelling;
    const auto position = findStored(folded, foldedNameHash(folded), &spelling);
    if (!position) {
        return std::nullopt;
    }
    // The name returned is the stored spelling, not the one asked for.
    return decoded(*position, std::move(spelling));
}

std::vector<RegistryValue> RegistryTreeKey::values() const {
    std::vector<RegistryValue> out;
    out.reserve(valueCount());
    for (std::uint32_t i = 0; i < valueCount(); ++i) {
        out.push_back(decoded(i, nameOf(i)));
    }
    return out;
}

std::string RegistryTreeKey::valueName(std::size_t index) const {
    if (index >= valueCount()) {
        throw std::out_of_range("no such value");
    }
    return nameOf(static_cast<std::uint32_t>(index));
}

std::optional<FileSpan> RegistryTreeKey::valueSpan(std::size_t index) const {
    if (index >= valueCount()) {
        throw std::out_of_range("no such value");
    }
    // An index out of range throws, while a value that exists only in memory is valid and gives no
    // span.
    const std::uint32_t offset = extraOrNull()->values[index].offset;
    return offset != kNone ? std::optional<FileSpan>(spanOf(offset)) : std::nullopt;
}

void RegistryTreeKey::setValue(std::string_view name, std::uint32_t type,
                               std::vector<std::byte> data) {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = foldedNameHash(folded);
    auto position = findStored(folded, hash, nullptr);
    if (!position) {
        // Until its name is held below, this value has neither a line nor a spelling, so nothing
        // may ask for its name in between. addValue itself needs only the hash of the new one.
        position = addValue(folded, hash, kNone);
    }
    HeldValue& value = held(*position);
    // Only a value without a line needs its name held, and the first spelling stays: setting "Foo"
    // and then "FOO" leaves "Foo".
    if (!value.name && extraOrNull()->values[*position].offset == kNone) {
        value.name = std::string(name);
    }
    value.type = type;
    value.data = std::move(data);
}

// For lines of one name at offsets 100, 250 and 400, the value ends with offset 400, earlier
// offsets 100 and 250, and the spelling found at 100.
void RegistryTreeKey::putFileValue(std::string_view name, std::uint32_t offset) {
    const std::u16string folded = foldName(name);
    const std::uint32_t hash = foldedNameHash(folded);
    const auto position = findStored(folded, hash, nullptr);
    if (!position) {
        addValue(folded, hash, offset);
        return;
    }
    // The later line wins, but the value keeps the name it was first read
    // with, which that line may spell otherwise.
    std::string first = nameOf(*position);
    HeldValue& earlier = held(*position);
    if (!earlier.name) {
        earlier.name = std::move(first);
    }
    // Held data would otherwise go on hiding what the new line says.
    earlier.data.reset();
    StoredValue& value = extra().values[*position];
    // A value that was only in memory has no line to record as replaced.
    if (value.offset != kNone) {
        earlier.earlierOffsets.push_back(value.offset);
    }
    value.offset = offset;
}

} // namespace tintora::platform
