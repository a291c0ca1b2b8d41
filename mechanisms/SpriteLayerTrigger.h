#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class BoxCollider2D;
class EdgeCollider2D;
class Object;
class SpriteRenderer;
} // namespace kestrune::engine

namespace Kestrune_456 {

class RIP;
class SingleMove;

// Once its lift has moved, the boy entering brings the wall sprites into the light and opens the
// passage (colliders off, arrows gone); leaving puts them back.
class SpriteLayerTrigger : public kestrune::engine::Component {
public:
    bool layerChange = false;
    bool frame = false;
    std::vector<kestrune::engine::Ref<kestrune::engine::SpriteRenderer>> sprites;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> Box2D_1;
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> edge_1;
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> edge_2;
    kestrune::engine::Ref<kestrune::engine::Object> Arrows;
    kestrune::engine::Ref<SingleMove> singleMove_;
    kestrune::engine::Ref<RIP> BOY_RIP; // given by the smart-move trap

    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    bool armed() const;
};

} // namespace Kestrune_456
