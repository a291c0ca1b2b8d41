#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

class RefreshScript;

// One piece of a crumbling floor: once set off it fades and, faded out, drops; its floor (or its own
// reset hub) puts it back.
class TriggerForDistroy : public kestrune::engine::Component {
public:
    bool distroy = false;
    float A = 1.0f;
    bool Refreh = false;
    kestrune::engine::Vector3 position{};
    kestrune::engine::Quaternion rotation{};
    kestrune::engine::Color RendererColor{}, OldRendererColor{};
    bool resetMain = false;

    // Back to its start: pose, collider on, body static on the rest layer, opaque.
    void PutBack();

    void onCreate() override;
    void onFrame() override;
    void onCollisionExit(const kestrune::engine::Collision2D& collision) override;

private:
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> Renderer;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> rigidbody2D_;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> boxCollider2D_;
    kestrune::engine::Ref<RefreshScript> RefreshScript_;
};

} // namespace Kestrune_456
