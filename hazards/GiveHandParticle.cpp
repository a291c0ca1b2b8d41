/*
 * Turns the Create flag into one new object per request, made from the template under this one,
 * with a sound from the Camera_Zoom found at start. ResetScript destroys the object held in
 * creatGameOB.
 */
#include "hazards/GiveHandParticle.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

void GiveHandParticle::onStart() {
    sounds_ = world().findFirst<Camera_Zoom>();
    // Its particles fly from its first child to its second.
    if (transform().childCount() < 2) {
        Log::warningOnce("GiveHandParticle children " + gameObject().name(),
                         "GiveHandParticle on '" + gameObject().name() +
                             "': needs a start and an end child for its particles' path; it sends no gifts");
        usable_ = false;
    }
}

void GiveHandParticle::onFrame() {
    if (!Create) return;
    // Cleared before the usable_ test, so a request to an emitter without its two path points is
    // dropped, not kept for later.
    Create = false;
    if (!usable_) return;
    creatGameOB = world().instantiate(Trveler.name, &transform());
    if (Camera_Zoom* hub = sounds_.get()) hub->Play(137);
}

void GiveHandParticle::ResetScript() {
    if (kestrune::engine::Object* o = creatGameOB.get()) world().destroy(o);
    // Emptied so that a second reset finds nothing to destroy.
    creatGameOB = nullptr;
}

KESTRUNE_COMPONENT(GiveHandParticle, t) {
    KESTRUNE_FIELD(t, Trveler);
    KESTRUNE_FIELD(t, Create);
    t.method("ResetScript", &GiveHandParticle::ResetScript);
}

} // namespace Kestrune_456
