#include "platform/registry/name_index_p.h"

namespace tintora::platform {

void NameIndex::place(const Slot& slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = start(slot.hash) & mask;
    while (slots_[i].position != kEmpty) {
        i = (i + 1) & mask;
    }
    slots_[i] = slot;
}

void NameIndex::insert(std::uint32_t hash, std::uint32_t position) {
    if ((count_ + 1) * 4 > slots_.size() * 3) {
        std::vector<Slot> old(slots_.empty() ? 32 : slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.position != kEmpty) {
                place(slot);
            }
        }
    }
    place(Slot{hash, position});
    ++count_;
}

void NameIndex::clear() {
    slots_.clear();
    count_ = 0;
}

} // namespace tintora::platform
