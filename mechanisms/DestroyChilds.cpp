/*
 * Breaks a floor apart when the player's trigger enters or a tagged box hits it, and restores it
 * when the RefreshScript flag is seen. Break() turns off the floor's collider, makes the pieces
 * dynamic and starts the mover; onFrame() polls for the reset, turns the collider back on and
 * flags the pieces. dropSoundBackup carries the sound's armed state between the two.
 */
#include "mechanisms/DestroyChilds.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/MoveThings.h"
#include "mechanisms/PlatformEffects.h"
#include "mechanisms/TriggerForDistroy.h"

namespace Kestrune_456 {

void DestroyChilds::onStart() {
    dropSoundBackup = DropSound;
    polygon = gameObject().getComponent<kestrune::engine::PolygonCollider2D>();
    RefreshScript_ = gameObject().getComponent<RefreshScript>();
    Sounds = PlatformEffects::hubOf(*this);
}

void DestroyChilds::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) Break();
}

void DestroyChilds::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    const auto& o = collision.gameObject();
    if (o.compareTag("BoxObject") || o.compareTag("Dead Zone For Box")) Break();
}

// Can run several times per life, since each matching contact calls it. Only the sound is guarded;
// the other writes set the same values again.
void DestroyChilds::Break() {
    if (dropSoundBackup) {
        // Once per life, whichever set it off.
        dropSoundBackup = false;
        if (Camera_Zoom* hub = Sounds.get()) hub->Play(269);
    }
    if (polygon) polygon->setEnabled(false);
    for (const auto& c : child) {
        TriggerForDistroy* piece = c.get();
        if (!piece) continue;
        piece->distroy = true;
        if (auto* body = piece->gameObject().getComponent<kestrune::engine::Rigidbody2D>())
            body->setBodyType(kestrune::engine::RigidbodyType2D::Dynamic);
        piece->gameObject().setLayer(0);
    }
    if (MoveThings* mover = DoScipt.get()) mover->move = true;
}

void DestroyChilds::onFrame() {
    RefreshScript* hub = RefreshScript_.get();
    if (!hub || !hub->ResetScript) return;
    // DropSound is the scene's setting and is not changed here; the sound is re-armed only for
    // floors that have it on.
    if (DropSound) dropSoundBackup = true;
    if (polygon) polygon->setEnabled(true);
    for (const auto& c : child)
        if (TriggerForDistroy* piece = c.get()) {
            piece->distroy = false;
            piece->Refreh = true;
        }
    // Until this is cleared, each frame would restore the floor again, undoing any new break.
    hub->ResetScript = false;
}

KESTRUNE_COMPONENT(DestroyChilds, t) {
    KESTRUNE_FIELD(t, child);
    KESTRUNE_FIELD(t, DoScipt);
    KESTRUNE_FIELD(t, DropSound);
    KESTRUNE_STATE(t, dropSoundBackup);
}

} // namespace Kestrune_456
