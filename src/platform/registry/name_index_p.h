#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tintora::platform {

// Positions 0, 1, 2... in a list, found by the hash of their names: an
// open-addressing table of one word a slot, as a key may have millions of
// sub-keys or values. A slot holds the position in its low bits and, above
// them, the bits of the name's hash that the slot's place in the table does
// not tell, so that most slots of other names are passed over without
// reading the name. Several positions may share a hash; the caller tells
// them apart.
//
// The table keeps no full hashes, so it is built again from the names when
// it grows: hashOf(position) gives the hash of each position added before.
// The old table is freed before the new one is made, so that the two are
// never held at once.
class NameIndex {
public:
    // Indexes positions [0, count).
    template <typename HashOf> void build(std::uint32_t count, HashOf hashOf) {
        unsigned bits = kFewestBits;
        while ((std::size_t{count} + 1) * 4 > (std::size_t{1} << bits) * 3) {
            ++bits;
        }
        std::vector<std::uint32_t>().swap(slots_);
        slots_.assign(std::size_t{1} << bits, kEmpty);
        bits_ = bits;
        count_ = count;
        for (std::uint32_t position = 0; position < count; ++position) {
            place(hashOf(position), position);
        }
    }

    // Indexes the position after the last one, of that hash.
    template <typename HashOf> void append(std::uint32_t hash, HashOf hashOf) {
        if ((std::size_t{count_} + 1) * 4 > slots_.size() * 3) {
            build(count_, hashOf);
        }
        place(hash, count_);
        ++count_;
    }

    void clear();
    bool empty() const { return count_ == 0; }

    // The first position of that hash for which match(position) holds.
    template <typename Match>
    std::optional<std::uint32_t> find(std::uint32_t hash, Match match) const {
        if (slots_.empty()) {
            return std::nullopt;
        }
        const std::uint32_t mixed = mix(hash);
        const std::uint32_t mask = positionMask();
        const std::uint32_t tag = tagOf(mixed);
        for (std::uint32_t i = homeOf(mixed);; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == kEmpty) {
                return std::nullopt;
            }
            if ((slot & ~mask) == tag && match(slot & mask)) {
                return slot & mask;
            }
        }
    }

private:
    // A slot's position is below three quarters of the table's size, so a
    // slot of all ones holds none.
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    static constexpr unsigned kFewestBits = 5;

    // The hash's bits mixed, so that names alike in their last characters
    // spread over the table: its top bits are the slot a name starts at,
    // the rest its tag.
    static std::uint32_t mix(std::uint32_t hash) { return hash * 0x9E3779B1u; }
    std::uint32_t homeOf(std::uint32_t mixed) const { return mixed >> (32 - bits_); }
    std::uint32_t tagOf(std::uint32_t mixed) const { return mixed << bits_; }
    std::uint32_t positionMask() const { return (std::uint32_t{1} << bits_) - 1; }
    void place(std::uint32_t hash, std::uint32_t position);

    std::vector<std::uint32_t> slots_; // a power of two of them, at most three quarters full
    unsigned bits_ = 0;                // the power
    std::uint32_t count_ = 0;
};

} // namespace tintora::platform
