#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

// A push plate that swings back and forth while push is set: Range is driven toward a turning point that
// widens with each swing, Swing follows it smoothly and is the plate's angle. The plate hangs from its
// left or its right end depending on the side it swings to.
class PushPlatform : public kestrune::engine::Component {
public:
    bool push = false;
    float Range = 0.0f; // the swing value, degrees
    float speed = 1.0f;
    float SmoothSpeed = 1.0f;
    kestrune::engine::Vector2 RPosition{}; // offset of the right pivot; the world pivot after first enable
    kestrune::engine::Vector2 LPosition{}; // the left pivot: the start position
    kestrune::engine::Ref<kestrune::engine::Transform> renderPosition; // the first child

    float Swing = 0.0f;
    float backSwing = 0.0f; // the turning point Range heads for
    float forringData = 0.0f;
    bool oneFrame = false;  // Range is near zero
    bool oneFrame2 = false; // Range is negative
    kestrune::engine::Vector2 loclePosition{}; // the right pivot's offset as given
    bool getPohly = false;  // hanging from the right pivot
    float backSpeed = 0.0f;

    void onStart() override;
    void onFrame() override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
