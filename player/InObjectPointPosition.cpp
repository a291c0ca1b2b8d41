#include "player/InObjectPointPosition.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

kestrune::engine::Transform* InObjectPointPosition::thisTransformChild(float _playerXPosition) const {
    const auto& t = transform();
    // An object without children has no handle point on either side.
    if (_playerXPosition < t.position().x) return t.childCount() > 0 ? t.child(0) : nullptr;
    return t.childCount() > 1 ? t.child(1) : nullptr;
}

KESTRUNE_COMPONENT(InObjectPointPosition, t) {}

} // namespace Kestrune_456
