/*
 * Answers colliders tagged Send: entering sets the camera's shake clock and starts the dust,
 * leaving stops and clears it. ParticleChanger selects the dust source in both hooks, either the
 * single DropDust or the listed particle systems, so it should keep its value between an enter and
 * its exit.
 */
#include "mechanisms/ShakeCameraHitTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"

namespace Kestrune_456 {

void ShakeCameraHitTrigger::onStart() {
    if (AccessGetScript* access = AccessGetScript::Of(*this)) shakeCamera = access->Camera_;
    // Falls back to a search of the world when the access object or its camera link is missing.
    if (!shakeCamera) shakeCamera = world().findFirst<Camera_Zoom>();
}

void ShakeCameraHitTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Send")) return;
    if (Camera_Zoom* hub = shakeCamera.get()) hub->clock = 1.0f;
    for (auto& p : Particles) {
        // DropDust is called once per list entry, so an empty Particles list plays nothing even
        // with ParticleChanger set, and the entries themselves may be null.
        if (ParticleChanger) {
            if (auto* dust = DropDust.get()) dust->Play_Partical();
        } else if (auto* system = p.get()) {
            system->play();
        }
    }
}

void ShakeCameraHitTrigger::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Send")) return;
    for (auto& p : Particles) {
        if (ParticleChanger) {
            if (auto* dust = DropDust.get()) dust->ResetPrefab();
        } else if (auto* system = p.get()) {
            system->stop();
            system->clear();
        }
    }
}

KESTRUNE_COMPONENT(ShakeCameraHitTrigger, t) {
    KESTRUNE_FIELD(t, ParticleChanger);
    KESTRUNE_FIELD(t, Particles);
    KESTRUNE_FIELD(t, DropDust);
}

} // namespace Kestrune_456
