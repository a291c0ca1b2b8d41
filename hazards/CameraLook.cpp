/*
 * Moves a point for the camera to follow through the closing shot, at 0.5 units a second.
 * CameraPos switches it on, and the first active frame hands the point to Camera_Zoom and begins
 * the approach to getFirstPosition. EnemyGoingToSleep::CloseTooms sets level 1, which leads on to
 * finalePos, where ShowFinalName is raised and the movement ends.
 */
#include "hazards/CameraLook.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"

namespace Kestrune_456 {

using kestrune::engine::Vector3;

void CameraLook::onStart() {
    if (ready_) return;
    ready_ = true;
    oldPosition = transform().position();
    if (AccessGetScript* root = AccessGetScript::Of(*this)) CameraAndZoom = root->Camera_;
    if (!CameraAndZoom) CameraAndZoom = world().findFirst<Camera_Zoom>();
}

void CameraLook::ScriptReset() {
    // Captures oldPosition first, in case the reset comes before the normal start.
    onStart();
    CameraPos = frame = frameZoom = false;
    level = 0;
    transform().setPosition({oldPosition.x, oldPosition.y, 0});
}

void CameraLook::onAfterFrame() {
    onStart();
    if (!CameraPos) return;
    const float dt = time().deltaTime();
    Camera_Zoom* cam = CameraAndZoom.get();
    if (!frame) {
        frame = true;
        if (cam) {
            cam->EnemyAnglePoint = &transform();
            cam->followEnemyAnglePoint = true;
        }
        // A level 1 set before this first active frame is put back to 0, so the switch to the
        // final approach has to come after it.
        level = 0;
    }
    const Vector3 p = transform().position();
    if (level == 0) {
        transform().setPosition(Vector3::MoveTowards(p, {getFirstPosition.x, getFirstPosition.y, 0}, 0.5f * dt));
    } else if (level == 1) {
        if (!frameZoom) {
            frameZoom = true;
            if (cam) cam->CorentZoomerSize = 11.0f;
        }
        // With the default points the climb runs from y -54.84 to -48.34, which is 6.5 units or
        // about 13 seconds.
        const Vector3 q = Vector3::MoveTowards(p, finalePos, 0.5f * dt);
        transform().setPosition(q);
        // Only an exact arrival asks for the end title.
        if (q.x == finalePos.x && q.y == finalePos.y && q.z == finalePos.z) {
            if (cam) cam->ShowFinalName = true;
            level = 2;
        }
    }
}

KESTRUNE_COMPONENT(CameraLook, t) {
    KESTRUNE_FIELD(t, CameraAndZoom);
    KESTRUNE_FIELD(t, getFirstPosition);
    KESTRUNE_FIELD(t, finalePos);
    KESTRUNE_FIELD(t, CameraPos);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, level);
    KESTRUNE_FIELD(t, frameZoom);
    KESTRUNE_STATE(t, oldPosition);
    t.method("ScriptReset", &CameraLook::ScriptReset);
}

} // namespace Kestrune_456
