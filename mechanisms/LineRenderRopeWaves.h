#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Kestrune_456 {

// A wave line: each primary pointer press throws a line toward the target that wobbles and settles.
class LineRenderRopeWaves : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Transform> target;
    int resolution = 20;
    float waveCount = 2.0f;
    float wobbleCount = 3.0f;
    float wavwSize = 0.5f;
    float animSpeed = 1.0f;
    kestrune::engine::Ref<kestrune::engine::LineRenderer> line;

    float progress = 1.0f; // 0 at a press, 1 when settled

    void onStart() override;
    void onFrame() override;

private:
    void draw();
    bool usable_ = false;
    bool drawn_ = false;
};

} // namespace Kestrune_456
