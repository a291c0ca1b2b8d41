#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace kestrune::engine {

// A system's list of its components kept in scene order (by serial), so it runs them in the same
// order as the loop runs components, whatever order they joined in.
class SceneOrderList {
public:
    template <class T>
    static void insert(std::vector<T*>& list, T& item) {
        if (std::find(list.begin(), list.end(), &item) != list.end()) return;
        auto at = std::upper_bound(list.begin(), list.end(), item.serial(),
                                   [](uint64_t s, const T* other) { return s < other->serial(); });
        list.insert(at, &item);
    }

    template <class T>
    static void erase(std::vector<T*>& list, const Component& c) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](T* p) { return static_cast<const Component*>(p) == &c; }),
                   list.end());
    }
};

} // namespace kestrune::engine
