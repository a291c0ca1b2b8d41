#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune_456 {

// A slide mark left by a stone: it darkens in, stays up to 10 s (or until the stone's controller leaves
// it), then fades out and removes itself.
class SlidWithStone : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> image;
    float smooth = 0.0f; // alpha
    float distroyTime = 0.0f;
    bool track = false; // fading out

    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
    void onStart() override;
    void onAfterFrame() override;
};

} // namespace Kestrune_456
