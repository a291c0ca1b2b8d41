#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class SpriteRenderer;
}

namespace Kestrune_456 {

class Camera_Zoom;
class ClimbObjects;
class JointRotatPlatform;
class LightTriggers;
class RefreshScript;
class Rops_D;

// The bridge a heated plate brings down: the hanging log drops, the drawbridge falls, its rope lets go.
// Polls its object's reset hub and puts everything back up.
class BridgeDistroyer : public kestrune::engine::Component {
public:
    bool Action = false;
    kestrune::engine::Ref<ClimbObjects> climbOb;
    kestrune::engine::Ref<JointRotatPlatform> rotatPlatform;
    kestrune::engine::Ref<LightTriggers> plateTrigger;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> ropePess;
    kestrune::engine::Ref<Rops_D> rope_D;
    kestrune::engine::Ref<RefreshScript> refresh;
    bool optimition = false;
    kestrune::engine::Ref<Camera_Zoom> ShakingCamera;

    void onStart() override;
    void onFrame() override;
};

} // namespace Kestrune_456
