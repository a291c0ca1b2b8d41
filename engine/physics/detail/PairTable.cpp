#include "engine/physics/detail/PairTable.h"

namespace kestrune::engine {

PairTable::PairTable() : entries_(1024), mask_(1023) {}

std::size_t PairTable::hash(const ContactPairKey& k) {
    // Collider addresses share their low bits (one allocation size apart), so the mix must carry
    // the high bits down: a weak mix made long probe runs once a pile held many pairs.
    uint64_t h = reinterpret_cast<std::uintptr_t>(k.a) * 0x9E3779B97F4A7C15ull;
    h ^= (reinterpret_cast<std::uintptr_t>(k.b) + (k.trigger ? 0x632BE59BD9B4E019ull : 0)) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

std::size_t PairTable::indexOf(const ContactPairKey& k) const {
    for (std::size_t i = hash(k) & mask_;; i = (i + 1) & mask_) {
        const Entry& e = entries_[i];
        if (!e.used) return ~std::size_t(0);
        if (e.key == k) return i;
    }
}

uint32_t PairTable::find(const ContactPairKey& k) const {
    const std::size_t i = indexOf(k);
    return i == ~std::size_t(0) ? npos : entries_[i].value;
}

void PairTable::insert(const ContactPairKey& k, uint32_t value) {
    if ((count_ + 1) * 2 > entries_.size()) grow();
    std::size_t i = hash(k) & mask_;
    while (entries_[i].used) i = (i + 1) & mask_;
    entries_[i].key = k;
    entries_[i].value = value;
    entries_[i].used = true;
    ++count_;
}

void PairTable::erase(const ContactPairKey& k) {
    std::size_t i = indexOf(k);
    if (i == ~std::size_t(0)) return;
    entries_[i].used = false;
    --count_;
    // Backward shift: pull later entries of the probe run into the hole.
    for (std::size_t j = (i + 1) & mask_; entries_[j].used; j = (j + 1) & mask_) {
        const std::size_t home = hash(entries_[j].key) & mask_;
        const bool stays = (i <= j) ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        entries_[i] = entries_[j];
        entries_[j].used = false;
        i = j;
    }
}

void PairTable::clear() {
    for (Entry& e : entries_) e.used = false;
    count_ = 0;
}

void PairTable::grow() {
    std::vector<Entry> old;
    old.swap(entries_);
    entries_.assign(old.size() * 2, Entry{});
    mask_ = entries_.size() - 1;
    count_ = 0;
    for (const Entry& e : old)
        if (e.used) insert(e.key, e.value);
}

} // namespace kestrune::engine
