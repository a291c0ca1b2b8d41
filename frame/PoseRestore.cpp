/*
 * Writes a position, and a rotation if one is given, to an object's transform, then clears the
 * linear and angular velocity of a dynamic body.
 */
#include "frame/PoseRestore.h"

#include "engine/physics/Rigidbody2D.h"

namespace Kestrune_456 {

void PoseRestore::apply(kestrune::engine::Object& object, const kestrune::engine::Vector3& position,
                        const kestrune::engine::Quaternion* rotation) {
    auto& t = object.transform();
    if (rotation)
        t.setPositionAndRotation(position, *rotation);
    else
        t.setPosition(position);
    // A body of another type keeps its velocity, so a kinematic one moved by its velocity is not
    // halted here.
    if (auto* body = object.getComponent<kestrune::engine::Rigidbody2D>();
        body && body->bodyType() == kestrune::engine::RigidbodyType2D::Dynamic) {
        body->setVelocity(kestrune::engine::Vector2(0, 0));
        body->setAngularVelocity(0);
    }
}

} // namespace Kestrune_456
