/*
 * Puts a position into the first empty slot from its hash's home on, wrapping round at the end;
 * the search needs one empty slot to stop.
 */
#include "platform/registry/name_index_p.h"

namespace tintora::platform {

void NameIndex::place(std::uint32_t hash, std::uint32_t position) {
    const std::uint32_t mixed = mix(hash);
    const std::uint32_t mask = positionMask();
    std::uint32_t i = homeOf(mixed);
    while (slots_[i] != kEmpty) {
        i = (i + 1) & mask;
    }
    slots_[i] = tagOf(mixed) | position;
}

void NameIndex::clear() {
    std::vector<std::uint32_t>().swap(slots_);
    bits_ = 0;
    count_ = 0;
}

} // namespace tintora::platform
