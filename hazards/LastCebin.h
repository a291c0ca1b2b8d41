#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"

namespace Kestrune_456 {

class Queen;

// The last cabin's way light: it comes up when asked and, nearly full, lets the Queen start moving.
class LastCebin : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Light2D> WayLight;
    kestrune::engine::Ref<Queen> queen_;
    bool OnLight = false;
    float smoothDim = 0;

    void onPhysicsStep() override;
};

} // namespace Kestrune_456
