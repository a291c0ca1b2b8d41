#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace kestrune::test {

// Byte-level mutations of a valid JSON text for loader fuzzing: character flips, deletions,
// splices of JSON tokens (the common ones plus the loader's own keys and values), truncation.
class JsonMutator {
public:
    explicit JsonMutator(std::vector<std::string> domainTokens) {
        tokens_ = {"{", "}", "[", "]", ",", ":", "\"", "null", "1e999", "-1"};
        for (auto& t : domainTokens) tokens_.push_back(std::move(t));
    }

    std::string mutate(std::string s, engine::Random& rng) const {
        const int edits = rng.RangeInclusive(1, 4);
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const auto at = static_cast<size_t>(rng.Range(0, static_cast<int>(s.size())));
            switch (rng.Range(0, 4)) {
            case 0: s[at] = static_cast<char>(rng.Range(1, 128)); break;
            case 1: s.erase(at, static_cast<size_t>(rng.Range(1, 12))); break;
            case 2: s.insert(at, tokens_[static_cast<size_t>(rng.Range(0, static_cast<int>(tokens_.size())))]); break;
            default: s = s.substr(0, at); break;
            }
        }
        return s;
    }

private:
    std::vector<std::string> tokens_;
};

} // namespace kestrune::test
