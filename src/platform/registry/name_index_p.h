#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tintora::platform {

// Positions in a list, found by the hash of their names: an open-addressing
// table of (hash, position) pairs, two words an entry rather than a node of
// its own for each. Several positions may share a hash; the caller tells
// them apart.
class NameIndex {
public:
    void insert(std::uint32_t hash, std::uint32_t position);
    void clear();
    bool empty() const { return count_ == 0; }

    // The first position of that hash for which match(position) holds.
    template <typename Match>
    std::optional<std::uint32_t> find(std::uint32_t hash, Match match) const {
        if (slots_.empty()) {
            return std::nullopt;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = start(hash) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position == kEmpty) {
                return std::nullopt;
            }
            if (slot.hash == hash && match(slot.position)) {
                return slot.position;
            }
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kEmpty;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

    // The hashes' bits mixed, so that names alike in their last characters
    // spread over the table.
    static std::size_t start(std::uint32_t hash) {
        return static_cast<std::size_t>((std::uint64_t{hash} * 0x9E3779B97F4A7C15u) >> 32);
    }
    void place(const Slot& slot);

    std::vector<Slot> slots_; // a power of two of them, at most three quarters full
    std::size_t count_ = 0;
};

} // namespace tintora::platform
