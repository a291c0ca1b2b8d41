#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class BoxCollider2D;
}

namespace Kestrune_456 {

// A collider that becomes a thin floor strip xRay long while something of mask lies under it, and
// goes back to its own shape when nothing does.
class JustForLevel12 : public kestrune::engine::Component {
public:
    int mask = 0;
    float xRay = 1.0f;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> thisBox;
    kestrune::engine::Vector2 offset{};
    kestrune::engine::Vector2 size{};
    bool frame = false;

    void onStart() override;
    void onFrame() override;
};

} // namespace Kestrune_456
