/*
 * Moves an arrow a little on each TravelUpdate call and tests the line from its origin to its
 * first child against one physics layer. The first hit ends the flight: a box is pushed, the arrow
 * is tilted, attached to what it struck, and the effects and sounds are played. iamTraval must be
 * set from outside to start the flight; this code only clears it. An arrow marked
 * thisArrowAfterHitDrop that struck a box can later be knocked loose by onTriggerEnter.
 */
#include "hazards/KillingArrows_.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/PendingPeers.h"
#include "hazards/RIP.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Object;
using kestrune::engine::Rigidbody2D;
using kestrune::engine::Transform;
using kestrune::engine::Vector2;
using kestrune::engine::Vector3;

namespace {
constexpr int kStrikeLayer = 23;
Vector2 flat(const Vector3& v) { return {v.x, v.y}; }
} // namespace

kestrune::engine::Vector2 KillingArrows_::Force(float rotation) { return RIP::Force(rotation, 400.0f); }

void KillingArrows_::onStart() { firstEnable(); }

// Both onStart and TravelUpdate call this, so an arrow stepped before its start event still has
// its mask, speed and sounds.
void KillingArrows_::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) sounds_ = access->Camera_;
    if (!sounds_)
        for (const auto& o : world().objects())
            if (auto* hub = o->getComponent<Camera_Zoom>()) {
                sounds_ = hub;
                break;
            }
    auto& rnd = world().random();
    SoundIndex1 = rnd.RangeInclusive(96, 99);
    SoundIndex2 = rnd.RangeInclusive(100, 102);
    SoundIndexHit = rnd.RangeInclusive(103, 104);
    // The mask is a bit set, not a layer number: only bit 23 is on, so the line test sees that
    // layer alone.
    mask = 1 << kStrikeLayer;
    Speed = static_cast<float>(rnd.RangeInclusive(8, 9));
    const float a = transform().eulerAngles().z;
    angleForce = a;
    // The stuck angle is drawn within 7 degrees of the flight angle, so an arrow flying at 180
    // comes to rest between 173 and 187.
    foceRotat = {0.0f, 0.0f, rnd.Range(a - 7.0f, a + 7.0f)};
    // About six arrows in ten get sorting order 2 and the others -56, so a volley does not end up
    // on one drawing depth.
    layer = rnd.value() < 0.6f ? 2 : -56;
    particls = !dustParticls.empty();
}

void KillingArrows_::hitBox(Object& box) {
    const std::string who = "KillingArrows_ on '" + gameObject().name() + "'";
    if (Rigidbody2D* body = box.getComponentInParent<Rigidbody2D>())
        body->addForce(Force(transform().eulerAngles().z) * time().deltaTime(), kestrune::engine::ForceMode2D::Impulse);
    else
        Log::warningOnce(who + " box body " + box.name(),
                         who + ": the hit 'BoxObject' '" + box.name() + "' has no Rigidbody2D; it is not knocked away");
    // A droppable arrow arms onTriggerEnter here and returns early, so its box is not marked as
    // non-pushing.
    if (thisArrowAfterHitDrop) {
        boxOrPlayer = true;
        return;
    }
    const bool marked = kestrune::engine::PeerLink::setField(&box, PendingPeers::thisIsNotPushingObject_of_ObjectWightSpeed, true);
    if (!marked) {
        Log::warningOnce(who + " box record " + box.name(), who + ": the hit 'BoxObject' '" + box.name() +
                                                                "' has no ObjectWightSpeed; it stays pushable");
    }
}

void KillingArrows_::TravelUpdate() {
    firstEnable();
    if (!iamTraval || iamHit) return;
    Transform& self = transform();
    if (self.childCount() == 0) {
        Log::warningOnce("KillingArrows_ tip " + gameObject().name(),
                         "KillingArrows_ on '" + gameObject().name() + "': the arrow has no tip (first child); it does not fly");
        return;
    }
    const float dt = time().deltaTime();
    // With Speed 8 or 9 the arrow covers 24 or 27 units per second, along its own negative x axis.
    self.setPosition(self.position() - self.right() * (Speed * 3.0f * dt));
    angleForce = self.eulerAngles().z;
    const auto hit = kestrune::engine::Physics2D::Linecast(world(), flat(self.position()),
                                                           flat(self.child(0)->position()), mask);
    if (!hit) {
        if (!soundFrame) {
            soundFrame = true;
            // Played once per flight, on the first step that hits nothing; an arrow that strikes
            // on its very first step skips it.
            if (Camera_Zoom* hub = sounds_.get()) hub->Play(SoundIndex1);
        }
        return;
    }
    Object* target = hit.gameObject();
    // This has to come before the arrow is turned to its resting angle, because hitBox takes the
    // push direction from the current rotation.
    if (target && target->compareTag("BoxObject")) hitBox(*target);
    self.setPositionAndRotation({hit.centroid.x, hit.centroid.y, 0.0f}, kestrune::engine::Quaternion::Euler(foceRotat));
    if (auto* sprite = gameObject().getComponent<kestrune::engine::SpriteRenderer>()) sprite->sortingOrder = layer;
    if (auto* tip = self.child(0)->gameObject().getComponent<kestrune::engine::SpriteRenderer>()) tip->sortingOrder = layer;
    iamHit = true;
    iamTraval = false;
    // The dust is created under the arrow's present parent, before the arrow is attached to its
    // target, so it does not move along with the struck object.
    if (particls)
        if (Object* dust = world().instantiate(dustParticls.name, self.parent()))
            dust->transform().setPosition({hit.centroid.x, hit.centroid.y, 0.0f});
    // On this layer the stuck arrow can itself be found by the line test of other arrows.
    if (thisArrowForClimbing) gameObject().setLayer(kStrikeLayer);
    if (Camera_Zoom* shake = CameraShake.get()) shake->ShakeCamera(0.6f);
    // Attached after its position is set, the arrow then follows a moving target.
    if (target) self.setParent(&target->transform());
    if (Camera_Zoom* hub = sounds_.get()) {
        hub->Play(SoundIndex2);
        hub->Play(SoundIndexHit);
    }
    soundFrame = false;
}

void KillingArrows_::onTriggerEnter(kestrune::engine::Collider2D& other) {
    // boxOrPlayer is raised only by a box hit, so an arrow stuck elsewhere ignores the touch.
    if (!boxOrPlayer || !thisArrowAfterHitDrop || !other.gameObject().compareTag("PalyerTrigger")) return;
    transform().setParent(nullptr);
    Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>();
    if (!body) body = &gameObject().addComponent<Rigidbody2D>();
    body->setBodyType(kestrune::engine::RigidbodyType2D::Dynamic);
    if (auto* box = gameObject().getComponent<kestrune::engine::BoxCollider2D>()) box->setTrigger(false);
    // Clearing the flag makes the drop happen once.
    thisArrowAfterHitDrop = false;
}

KESTRUNE_COMPONENT(KillingArrows_, t) {
    KESTRUNE_STATE(t, iamHit);
    KESTRUNE_STATE(t, iamTraval);
    KESTRUNE_FIELD(t, thisArrowForClimbing);
    KESTRUNE_FIELD(t, thisArrowAfterHitDrop);
    KESTRUNE_STATE(t, mask);
    KESTRUNE_STATE(t, Speed);
    KESTRUNE_STATE(t, angleForce);
    KESTRUNE_STATE(t, foceRotat);
    KESTRUNE_STATE(t, layer);
    KESTRUNE_STATE(t, CameraShake);
    KESTRUNE_FIELD(t, dustParticls);
    KESTRUNE_STATE(t, particls);
    KESTRUNE_STATE(t, boxOrPlayer);
    KESTRUNE_STATE(t, SoundIndex1);
    KESTRUNE_STATE(t, SoundIndex2);
    KESTRUNE_STATE(t, SoundIndexHit);
    t.method("TravelUpdate", &KillingArrows_::TravelUpdate);
}

} // namespace Kestrune_456
