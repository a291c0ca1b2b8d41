#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {

class Collider2D;
class Rigidbody2D;
class Object;
class Transform;

// The result of a cast: empty (false) when nothing was hit. For ray and line casts the centroid is
// the hit point; for shape casts it is the centre of the cast shape where it touches.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider.get() != nullptr; }
    Rigidbody2D* rigidbody() const;
    Object* gameObject() const;
    Transform* transform() const;
};

} // namespace kestrune::engine
