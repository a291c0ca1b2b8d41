#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

// One way point of a path: the transform whose position it is, and the speed factor toward it.
struct ThisPathFolowing {
    kestrune::engine::Ref<kestrune::engine::Transform> pathObjects;
    float speed = 0.0f;

    template <class L>
    static void reflect(L& f) {
        KESTRUNE_FIELD(f, pathObjects);
        KESTRUNE_FIELD(f, speed);
    }
};

} // namespace Kestrune_456
