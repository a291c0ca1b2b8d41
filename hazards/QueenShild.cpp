/*
 * Lights the shield by its distance to Target and, separately, brings a boy who holds the stick to
 * the spot where he hands it over. The trigger handler accepts one boy and sets him moving; the
 * frame step watches the gap and switches him to the giving step. BOY and hitFarame together block
 * further entries until Reeet clears them.
 */
#include "hazards/QueenShild.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"
#include "player/Play_Boy.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Transform;
using kestrune::engine::Vector3;

void QueenShild::onStart() {
    if (!Sounds) Sounds = world().findFirst<Camera_Zoom>();
}

void QueenShild::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger") || BOY || hitFarame) return;
    // The boy's sensor sits two levels below his controller.
    Transform* up = other.transform().parent();
    up = up ? up->parent() : nullptr;
    Play_Boy* boy = up ? up->gameObject().getComponent<Play_Boy>() : nullptr;
    if (!boy) {
        Log::warningOnce("QueenShild boy " + gameObject().name(),
                         "QueenShild on '" + gameObject().name() + "': the collider '" + other.gameObject().name() +
                             "' tagged PalyerTrigger has no Play_Boy two levels above it; it is skipped");
        return;
    }
    // Returns before BOY is stored, so a boy without the stick can come back later with it.
    if (!boy->GetStick) return;
    BOY = boy;
    boy->MoveGuvingStick = 0.75f;
    boy->StickGive = true;
    hitFarame = true;
}

void QueenShild::onFrame() {
    const float dt = time().deltaTime();
    Camera_Zoom* hub = Sounds.get();
    kestrune::engine::Light2D* light = ShildLight.get();
    if (Transform* t = Target.get()) {
        const float d = Vector3::Distance(transform().position(), t->position());
        if (d <= 1.0f) {
            // Raises Sheild once per approach; frame stays true until the light has faded out.
            if (!frame) {
                frame = true;
                if (hub) hub->Sheild = true;
            }
            // Brightness and volume grow as Target nears: at distance 0.25 the light is 2.25 and
            // both volumes 0.15, and at 1 all are 0.
            if (light) light->intensity = (1.0f - d) * 3.0f;
            if (hub) {
                hub->Volume(149, (1.0f - d) * 0.2f);
                hub->Volume(150, (1.0f - d) * 0.2f);
            }
        } else if (frame) {
            if (light) {
                // Out of range the light loses 0.5 per second, so 0.3 takes 0.6 seconds, and
                // Sheild drops only when it reaches zero.
                light->intensity -= 0.5f * dt;
                if (light->intensity <= 0.0f) {
                    light->intensity = 0.0f;
                    frame = false;
                    if (hub) hub->Sheild = false;
                }
            } else {
                frame = false;
                if (hub) hub->Sheild = false;
            }
        }
    }
    if (hitFarame) {
        if (Play_Boy* boy = BOY.get()) {
            // The gap is signed: with the shield at x 10, a boy at 9 keeps walking, while one at
            // 9.5 or anywhere beyond the shield has arrived.
            if (transform().position().x - boy->transform().position().x <= 0.8f) {
                boy->MoveGuvingStick = 0.0f;
                boy->MoveForGiveStick = 1;
                hitFarame = false;
            }
        } else {
            // The boy is gone; clearing the flag lets the trigger accept another.
            hitFarame = false;
        }
    }
    if (Reeet) {
        hitFarame = false;
        Reeet = false;
        if (Play_Boy* boy = BOY.get()) {
            boy->MoveForGiveStick = 0;
            boy->MoveGuvingStick = 0.0f;
        }
        // Cleared last, because the boy's own values are reset through this reference.
        BOY = nullptr;
    }
}

KESTRUNE_COMPONENT(QueenShild, t) {
    KESTRUNE_FIELD(t, Target);
    KESTRUNE_FIELD(t, ShildLight);
    KESTRUNE_FIELD(t, BOY);
    KESTRUNE_FIELD(t, hitFarame);
    KESTRUNE_FIELD(t, Reeet);
    KESTRUNE_STATE(t, frame);
}

} // namespace Kestrune_456
