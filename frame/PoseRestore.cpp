#include "frame/PoseRestore.h"

namespace Kestrune_456 {

void PoseRestore::apply(kestrune::engine::Object& object, const kestrune::engine::Vector3& position,
                        const kestrune::engine::Quaternion* rotation) {
    auto& t = object.transform();
    if (rotation)
        t.setPositionAndRotation(position, *rotation);
    else
        t.setPosition(position);
    // TODO(physics): zero the velocity of a dynamic body once the body class is merged.
}

} // namespace Kestrune_456
