/*
 * Tips a beam toward one of two end poses, depending on which side of its centre the roller rig
 * stands. onCollisionEnter picks up the rig, and from then on onFrame calls tip, which turns the
 * beam and fires creaks, landing shakes and dust. The four sound flags make these cues fire on a
 * change rather than on each frame. A raised ResetScript lays the beam back on its left end and
 * lets go of the rig.
 */
#include "mechanisms/ScalarPlatform.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/PlatformEffects.h"

namespace Kestrune_456 {

using FX = PlatformEffects;
using kestrune::engine::Quaternion;

void ScalarPlatform::onStart() { firstEnable(); }

void ScalarPlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    CameraShake = FX::hubOf(*this);
    refreshScript_ = gameObject().getComponent<RefreshScript>();
    maxRotatValue = 17.52f;
    rightRotation = Quaternion::Euler(0.0f, 0.0f, maxRotatValue);
    leftRotation = Quaternion::Euler(0.0f, 0.0f, -maxRotatValue);
    transform().setRotation(leftRotation);
    centerValue = transform().position().x;
    // The beam starts on its left end, so the right end is the one armed for a landing.
    RightCamaraShake = true;
}

void ScalarPlatform::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    kestrune::engine::Object& o = collision.gameObject();
    // The first rig is kept until the reset in onFrame, so later boxes are ignored. The parent is
    // stored because tip follows the rig's x, not the box's.
    if (roolerObject || !o.compareTag("RoolerBox")) return;
    kestrune::engine::Transform* rig = o.transform().parent();
    if (!rig) {
        kestrune::engine::Log::warningOnce("ScalarPlatform:rooler:" + o.name(),
                                           "ScalarPlatform on '" + gameObject().name() + "': the RoolerBox '" +
                                               o.name() + "' has no parent rig; the beam ignores it");
        return;
    }
    roolerObject = rig;
}

void ScalarPlatform::tip(float dt, Camera_Zoom* hub) {
    // The sign picks the end and the size is the speed in degrees a second: a rig 3 units right of
    // centre gives -6, so 6 degrees a second toward -17.52.
    velue = (centerValue - roolerObject->position().x) * 2.0f;
    // Shifts the angle so the creak tests can tell the sides apart: -12 degrees reads as 348 and
    // gives 8, while +5 gives -335. Within the beam's range, e above 5 means between -15 and 0
    // degrees, and e below 0 means level or tipped to the positive side.
    const float e = kestrune::engine::Mathf::Repeat(transform().eulerAngles().z, 360.0f) - 340.0f;
    const float speed = std::fabs(velue);
    Quaternion q = transform().rotation();
    if (velue < 0.0f) {
        if (!rightCrickingSound && speed > 5.0f && e > 5.0f) {
            if (hub) hub->Play(248);
            rightCrickingSound = true;
            leftCrickingSound = false;
            FX::dust(dropDust4);
        }
        q = Quaternion::RotateTowards(q, leftRotation, speed * dt);
        // A dot product this close to 1 means within about 0.16 degrees of the end, which counts
        // as landed.
        if (Quaternion::Dot(q, leftRotation) > 0.999999f) {
            if (leftCamaraShake) {
                // This end's landing would shake by a negative amount: the shake is the roll's size.
                if (hub) {
                    hub->clock = speed * 0.07f;
                    hub->Play(250);
                    hub->DelyStop(252, 0.2f);
                }
                leftCamaraShake = false;
                FX::dust(dropDust2);
            }
        } else if (!RightCamaraShake) {
            // Turning left but not yet landed means the beam has left the right end, so that end's
            // landing is armed again. The other branch does the same for the left end.
            if (hub) hub->Play(252);
            RightCamaraShake = true;
        }
    } else {
        // A rig exactly over the centre also comes here, but with speed 0, so the beam holds
        // still.
        q = Quaternion::RotateTowards(q, rightRotation, speed * dt);
        if (e < 0.0f && !leftCrickingSound && speed > 7.0f) {
            if (hub) hub->Play(249);
            rightCrickingSound = false;
            leftCrickingSound = true;
            FX::dust(dropDust3);
        }
        if (Quaternion::Dot(q, rightRotation) > 0.999999f) {
            if (RightCamaraShake) {
                if (hub) {
                    hub->clock = velue * 0.07f;
                    hub->Play(251);
                    hub->DelyStop(253, 0.2f);
                }
                RightCamaraShake = false;
                FX::dust(dropDust1);
            }
        } else if (!leftCamaraShake) {
            if (hub) hub->Play(253);
            leftCamaraShake = true;
        }
    }
    transform().setRotation(q);
    // Copied after the rotation is set, so a marker carried by the beam gives this frame's
    // position.
    if (climbOb && climbObPosition) climbOb->setPosition(climbObPosition->position());
}

void ScalarPlatform::onFrame() {
    firstEnable();
    Camera_Zoom* hub = CameraShake.get();
    if (roolerObject) tip(time().deltaTime(), hub);
    // The reset follows tip, so the frame ends in the left pose. With the rig gone, the beam stays
    // there until another RoolerBox collision.
    if (RefreshScript* r = refreshScript_.get(); r && r->ResetScript) {
        r->ResetScript = false;
        transform().setRotation(leftRotation);
        roolerObject = nullptr;
        RightCamaraShake = true;
        FX::resetDust(dropDust2);
        FX::resetDust(dropDust1);
    }
}

KESTRUNE_COMPONENT(ScalarPlatform, t) {
    KESTRUNE_FIELD(t, climbOb);
    KESTRUNE_FIELD(t, climbObPosition);
    KESTRUNE_FIELD(t, dropDust1);
    KESTRUNE_FIELD(t, dropDust2);
    KESTRUNE_FIELD(t, dropDust3);
    KESTRUNE_FIELD(t, dropDust4);
    KESTRUNE_STATE(t, velue);
    KESTRUNE_STATE(t, centerValue);
}

} // namespace Kestrune_456
