#pragma once

#include "platform/registry/name_index_p.h"

#include "platform/registry/registry_tree.h"

#include <deque>
#include <map>
#include <memory>

namespace tintora::platform {

// A value of a key: the hash of its folded name, and where its line starts
// in the text (none for a value that is only in memory). Two words, as a
// file may hold millions of values.
struct StoredValue {
    std::uint32_t foldedHash = 0;
    std::uint32_t offset = 0;
};

// What a value holds in memory rather than in the text: its name when a
// later line of the file took its place, its type and data once set, and the
// lines it replaced. Most values have none.
struct RegistryTreeKey::HeldValue {
    std::optional<std::string> name;
    std::optional<std::vector<std::byte>> data;
    std::uint32_t type = 0;
    std::vector<std::uint32_t> earlierOffsets;
};

// What only some keys have. Sub-keys and values are found by a binary search
// while they were added in order (as Wine writes them), and by an index by
// the hash of their folded names once they were not and are many.
struct RegistryTreeKey::Extra {
    struct Rare {
        std::optional<std::string> name; // a name that is not in the text
        NameIndex subKeyIndex;
        NameIndex valueIndex;
        std::vector<std::uint32_t> moreBlocks;   // header lines of blocks after the first
        std::map<std::uint32_t, HeldValue> held; // by the value's position
    };

    std::vector<std::uint32_t> subKeys; // places in the tree's list of keys
    std::vector<StoredValue> values;
    std::unique_ptr<Rare> rare;
    bool subKeysSorted = true;
    bool valuesSorted = true;

    Rare& rareState() {
        if (!rare) {
            rare = std::make_unique<Rare>();
        }
        return *rare;
    }
};

// The keys below a root and what they hold, each key a record in one list
// that never moves what it holds as it grows.
struct RegistryTreeKey::Tree {
    std::deque<RegistryTreeKey> keys;
    std::deque<Extra> extras;
    const TreeText* text = nullptr;
};

// Keys and values kept in order are found by binary search; below this many
// and out of order, by a look through them; above it, by an index.
inline constexpr std::size_t kMostWithoutIndex = 16;

std::uint32_t foldedNameHash(const std::u16string& folded);

} // namespace tintora::platform
