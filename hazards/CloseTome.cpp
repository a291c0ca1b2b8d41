/*
 * Slides the lid towards targetPosition in fixed steps, with two stops on the way.
 * EnemyGoingToSleep calls FixedUpdateMe, which moves the lid while Close is true and otherwise
 * counts blockTime until the next push. Progress is measured along x alone, with the lid coming
 * from the larger x. changer tells which stop was reached last, and SoundFrame that the grind has
 * been started.
 */
#include "hazards/CloseTome.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

using kestrune::engine::Vector3;

void CloseTome::onStart() {
    if (ready_) return;
    ready_ = true;
    oldPosition = transform().position();
    Sounds = world().findFirst<Camera_Zoom>();
}

void CloseTome::FixedUpdateMe() {
    onStart();
    const float dt = time().fixedDeltaTime();
    Camera_Zoom* hub = Sounds.get();
    if (Close) {
        const Vector3 p = transform().position();
        const Vector3 q = Vector3::MoveTowards(p, {targetPosition.x, targetPosition.y, 0}, SPEED * dt);
        transform().setPosition({q.x, q.y, 0});
        if (!SoundFrame) {
            SoundFrame = true;
            if (hub) hub->Play(kGrind);
            Rid1 = Rid2 = false;
        }
        // With the default target x of 3040.68, the lid halts at or just past 3041.39, then
        // 3041.03, then on the target. Rid1 and Rid2 keep a stop from catching the lid again when
        // it moves on.
        const float dx = q.x - targetPosition.x;
        if (dx <= 0.71f && !Rid1) {
            Close = false;
            Rid1 = true;
            changer = 1;
        } else if (dx <= 0.35f && !Rid2) {
            Close = false;
            Rid2 = true;
            changer = 2;
        } else if (dx <= 0.0f) {
            Close = false;
            changer = 3;
        }
        return;
    }
    if (!SoundFrame) return;
    if (changer == 3) {
        if (hub) hub->Pause(kGrind);
        SoundFrame = false;
    } else if (changer == 1 || changer == 2) {
        // One timer for both pauses: the second lasts only what is left of 2 s after the first 1.4 s.
        blockTime += dt;
        if ((changer == 1 && blockTime > 1.4f) || (changer == 2 && blockTime > 2.0f)) Close = true;
    }
}

void CloseTome::ResetValue() {
    onStart();
    transform().setPosition({oldPosition.x, oldPosition.y, 0});
    if (Camera_Zoom* hub = Sounds.get()) hub->Stop(kGrind);
    Close = SoundFrame = false;
    // The timer is cleared nowhere else. Left above 2 seconds, it would end both stops of the next
    // closing almost at once.
    blockTime = 0;
    changer = 0;
    Rid1 = Rid2 = false;
}

KESTRUNE_COMPONENT(CloseTome, t) {
    KESTRUNE_FIELD(t, SPEED);
    KESTRUNE_FIELD(t, targetPosition);
    KESTRUNE_FIELD(t, Close);
    KESTRUNE_FIELD(t, Rid1);
    KESTRUNE_FIELD(t, Rid2);
    KESTRUNE_FIELD(t, SoundFrame);
    KESTRUNE_FIELD(t, blockTime);
    KESTRUNE_FIELD(t, changer);
    KESTRUNE_STATE(t, oldPosition);
    t.method("FixedUpdateMe", &CloseTome::FixedUpdateMe);
    t.method("ResetValue", &CloseTome::ResetValue);
}

} // namespace Kestrune_456
