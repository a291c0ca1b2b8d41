#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "player/CollisionHitInfo.h"
#include "player/RaycastOrigins.h"

namespace kestrune::engine {
class BoxCollider2D;
class Collider2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

// Base of the bodies that move themselves by their own ray casts rather than by the physics
// engine (the boy, his platform riding, passenger platforms). It turns the object's box collider
// into ray origins a skin inside the box, spaces the rays along each side, moves the transform in
// the box's axes, and casts a thin side box to push the body out of walls.
class Raycast_BoxCollider : public kestrune::engine::Component {
public:
    using Vector2 = kestrune::engine::Vector2;
    using Vector3 = kestrune::engine::Vector3;

    static constexpr float width = 0.35f;
    static constexpr float skinWidth = 0.02f;
    static constexpr float stepOffset = 0.25f;
    static constexpr float boxThickness = 0.001f;
    static constexpr float dstBetweenRays = 0.1f;
    // Fewer than two rays on a side would divide the side by zero when spacing them.
    static constexpr int minRayCount = 2;

    // One hit of a ray, line or box cast: the collider (null for no hit), where and how far.
    struct Hit {
        kestrune::engine::Collider2D* collider = nullptr;
        Vector2 point;
        Vector2 normal;
        Vector2 centroid;
        float distance = 0;
        explicit operator bool() const { return collider != nullptr; }
    };

    int collisionMask = 0;
    float height = 1;
    int horizontalRayCount = 0;
    int verticalRayCount = 0;
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> colliders;
    RaycastOrigins raycastOrigins;
    CollisionHitInfo collisionHitInfo;
    kestrune::engine::Quaternion rotation;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};

    // Creation step: takes the object's box collider.
    void onCreate() override;
    void Start() {}

    void UpdateRaycastOrigins(bool rayCount);
    void CalculateRaySpacing();
    void UpdateFields();
    void Translate(Vector3 deltaPosition);
    void RotateArounds(Vector3 point, Vector3 axis, float angle);
    CollisionHitInfo HorizontalDepenetrationCollision(bool grounded, bool positiveDirection, bool slider,
                                                      int layerMask);
    CollisionHitInfo Boxcast(Vector3 center, Vector3 size, Vector3 castDirection, float castDistance, Vector3 boxUp,
                             int layerMask);
    CollisionHitInfo Boxcast2D(Vector3 center, Vector3 size, Vector3 castDirection, float castDistance, Vector3 boxUp,
                               int layerMask);

    Vector3 thisPosition() const;
    Vector3 bottomLeftCollision_StepOffset() const;
    Vector3 bottomRightCollision_StepOffset() const;
    Vector3 middleLeftCollision() const;
    Vector3 middleRightCollision() const;
    Vector3 horizontalBoxSize() const { return Vector3(boxThickness, height - 2 * skinWidth, 1); }
    float verticalArea() const { return width - 2 * skinWidth; }
    Vector3 Right() const { return right; }
    Vector3 Up() const { return up; }

    // Ray counts and spacings for a shrunk box of the given size (at least two rays a side).
    static void RaySpacingFor(float shrunkWidth, float shrunkHeight, int& horizontalCount, int& verticalCount,
                              float& horizontalSpacing, float& verticalSpacing);

protected:
    // The physics queries the bodies use, on the given layer mask; triggers count, and a cast that
    // starts inside a collider reports it at distance 0.
    Hit Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const;
    Hit Linecast(Vector2 start, Vector2 end, int layerMask) const;
    bool OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) const;
    Hit BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance, int layerMask) const;
    // The collider's world bounds (axis-aligned); false without a collider.
    bool ColliderBounds(Vector2& center, Vector2& extents) const;
};

} // namespace Kestrune_456
