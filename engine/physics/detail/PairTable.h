#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrune::engine {

class Collider2D;

// Two colliders in contact (a before b by creation order), as a trigger overlap or a collision.
struct ContactPairKey {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    bool operator==(const ContactPairKey& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
};

// Engine-internal map from a contact pair to its slot: open addressing with linear probing, so
// that the per-step look-ups of every touching contact neither hash slowly nor allocate.
class PairTable {
public:
    static constexpr uint32_t npos = ~0u;
    PairTable();
    uint32_t find(const ContactPairKey& k) const;
    void insert(const ContactPairKey& k, uint32_t value); // k must be absent
    void erase(const ContactPairKey& k);
    std::size_t size() const { return count_; }
    void clear();

private:
    struct Entry {
        ContactPairKey key;
        uint32_t value = npos;
        bool used = false;
    };
    static std::size_t hash(const ContactPairKey& k);
    std::size_t indexOf(const ContactPairKey& k) const;
    void grow();

    std::vector<Entry> entries_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

} // namespace kestrune::engine
