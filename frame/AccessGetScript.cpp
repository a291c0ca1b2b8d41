/*
 * Finds the level's reference holder by climbing from a component's transform to the root and
 * asking that object for it. Of does the lookup quietly; Require adds a warning with the names of
 * the asker and the root.
 */
#include "frame/AccessGetScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "frame/MyGameTargetFPS.h"
#include "frame/Shadow_Material.h"
#include "hazards/RIP.h"
#include "player/MovingPlatformStick.h"
#include "player/Play_Boy.h"
#include "player/RayCastsClimb.h"

namespace Kestrune_456 {

AccessGetScript* AccessGetScript::Of(const kestrune::engine::Component& component) {
    // Only the root object is asked, so a holder placed further down the hierarchy is not found by
    // this call.
    return component.transform().root().gameObject().getComponent<AccessGetScript>();
}

AccessGetScript* AccessGetScript::Require(const kestrune::engine::Component& component, const char* asker) {
    AccessGetScript* a = Of(component);
    if (!a)
        kestrune::engine::Log::warning(std::string(asker) + " on '" + component.gameObject().name() +
                                       "': the level root '" + component.transform().root().gameObject().name() +
                                       "' has no AccessGetScript");
    // Still null after the warning, so callers must test the result, as
    // AccessFeeldPlatform::onStart does.
    return a;
}

// TorchFlipHand_ joins the scene fields here once
// their classes are built (a typed reference needs the complete class to be read).
KESTRUNE_COMPONENT(AccessGetScript, t) {
    KESTRUNE_FIELD(t, BOY);
    KESTRUNE_FIELD(t, Camera_);
    KESTRUNE_FIELD(t, light2D_);
    KESTRUNE_FIELD(t, shadow_Material_);
    KESTRUNE_FIELD(t, MyGameTargetFps_);
    KESTRUNE_FIELD(t, MovingPlatformStick_);
    KESTRUNE_FIELD(t, Climb_);
    KESTRUNE_FIELD(t, Level32_OB);
    KESTRUNE_FIELD(t, Level56_OB);
    KESTRUNE_FIELD(t, RIP_);
}

} // namespace Kestrune_456
