#pragma once
#include "engine/core/Component.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

// Marks a door-handle object: its one or two children are the handle points, and the boy takes
// the one on his side.
class InObjectPointPosition : public kestrune::engine::Component {
public:
    // Child 0 when the boy stands left of the object, else child 1 (none with a single point).
    kestrune::engine::Transform* thisTransformChild(float _playerXPosition) const;
};

} // namespace Kestrune_456
