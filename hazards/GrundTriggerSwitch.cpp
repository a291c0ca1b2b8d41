/*
 * Steps a pressure plate from contact to release. The trigger callbacks only set flags; stepOne
 * reads them, counts down the delay, launches the arrows or the swinging killer, and eases the
 * button, the lever object and the plate's own turn. FixedUpdateMe does this for the plate and
 * then for those chained behind it. The arrows are built ahead of time by buildVolley and wait for
 * the release, and RestartValue replaces them with a new set. firstEnable has to run before any of
 * this, so stepOne and RestartValue call it themselves.
 */
#include "hazards/GrundTriggerSwitch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "frame/AccessGetScript.h"
#include "frame/Camera_Zoom.h"
#include "frame/DropDust.h"
#include "hazards/KillingArrows_.h"
#include "hazards/ResetOrder.h"
#include "hazards/SwingKiller.h"

namespace Kestrune_456 {

using kestrune::engine::Log;
using kestrune::engine::Mathf;
using kestrune::engine::Object;
using kestrune::engine::Transform;
using kestrune::engine::Vector3;

namespace {
constexpr float kVolleySeconds = 4.0f;
// The strings are compared as spelled here, so an object needs one of these exact tags to work the
// plate.
bool pressTag(const Object& o) { return o.compareTag("PalyerTrigger") || o.compareTag("BoxObject"); }
} // namespace

void GrundTriggerSwitch::onStart() { firstEnable(); }

// FlyArrows wins when both names are set. With neither, the result is an empty name, which
// firstEnable reads as a plate without a volley.
const kestrune::engine::TemplateName& GrundTriggerSwitch::arrowTemplate() const {
    return Arrows.FlyArrows.empty() ? Arrows.CollitionFlyArrow : Arrows.FlyArrows;
}

void GrundTriggerSwitch::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (hitCameraShake)
        if (AccessGetScript* access = AccessGetScript::Of(*this)) CameraShake = access->Camera_;
    if (!CreateLagSwitch.CreateObject.empty()) {
        if (Object* o = world().instantiate(CreateLagSwitch.CreateObject.name, &transform())) {
            createTransform = &o->transform();
            o->transform().setLocalPosition({0, 0, 0});
            mover = 0.0f;
            oldPosition = o->transform().localPosition();
            // A start angle other than zero chooses turning for the lever object; zero chooses
            // sliding. stepOne makes the same test, so both must agree.
            if (CreateLagSwitch.StartRotation != 0.0f) {
                o->transform().setLocalEulerAngles({0, 0, CreateLagSwitch.StartRotation});
                arounder = oldRotation = CreateLagSwitch.StartRotation;
            }
        } else {
            Log::warningOnce("GrundTriggerSwitch CreateObject " + gameObject().name(),
                             "GrundTriggerSwitch on '" + gameObject().name() + "': field 'CreateLagSwitch.CreateObject' names template '" +
                                 CreateLagSwitch.CreateObject.name + "', which could not be made; there is no lever object");
        }
    }
    // Folds the angle into the range above -180 up to 180, so that easing takes the short way: a
    // plate at 350 becomes -10 and reaches 10 through 20 degrees instead of 340.
    const float z = transform().eulerAngles().z;
    rotation = rotater = z > 180.0f ? z - 360.0f : z;
    lateTimeTrigger = Arrows.TimeForLateTrigger;
    arrowNull = !arrowTemplate().empty();
    // CameraShake has to be set by now, because buildVolley hands it to the arrows.
    if (arrowNull) buildVolley();
    if (Transform* b = Arrows.Button.get()) button = {b->position().x, b->position().y};
}

void GrundTriggerSwitch::buildVolley() {
    const std::string who = "GrundTriggerSwitch on '" + gameObject().name() + "'";
    Object& parent = world().createObject("arrowsParant");
    triggerParant = &parent;
    child.clear();
    // The clamp matters for a negative count, which would turn into a huge unsigned size.
    child.reserve(static_cast<size_t>(Mathf::Max(0, Arrows.howManyArrows)));
    const std::string& name = arrowTemplate().name;
    for (int i = 0; i < Arrows.howManyArrows; ++i) {
        Object* arrow = world().instantiate(name, &parent.transform());
        KillingArrows_* k = arrow ? arrow->getComponent<KillingArrows_>() : nullptr;
        if (!arrow || !k || arrow->transform().childCount() == 0) {
            // A volley of arrows that cannot fly (no template, no flight component, no tip) is left out.
            Log::warningOnce(who + " arrow", who + ": arrow template '" + name +
                                                 "' must make an object with KillingArrows_ and a tip (first child); the plate has no volley");
            // One bad arrow undoes the whole volley, including the arrows already made and their
            // parent. Clearing arrowNull then keeps stepOne from launching and RestartValue from
            // building again.
            if (arrow) world().destroy(arrow);
            for (auto& c : child)
                if (Transform* t = c.get()) world().destroy(&t->gameObject());
            child.clear();
            arrowNull = false;
            world().destroy(&parent);
            triggerParant = nullptr;
            return;
        }
        // Arrows are lined up along the parent's y axis: at a distance of 0.4, the fourth (i = 3)
        // sits at 1.2.
        arrow->transform().setLocalPosition({0.0f, Arrows.arrowsDistance * static_cast<float>(i), 0.0f});
        if (hitCameraShake) k->CameraShake = CameraShake;
        if (!dustPartiles.empty()) k->dustParticls = dustPartiles;
        child.emplace_back(&arrow->transform());
    }
    const Vector3 p = transform().position();
    parent.transform().setParent(&transform(), true);
    // The offset is added to the plate's world position, so the plate's own turn does not rotate
    // it, while the angles below are relative to the plate.
    parent.transform().setPosition({p.x + Arrows.setPosition.x, p.y + Arrows.setPosition.y, 0.0f});
    parent.transform().setLocalEulerAngles(Arrows.setRotation);
}

void GrundTriggerSwitch::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (Arrows.Wait || !pressTag(other.gameObject())) return;
    // trigger is not cleared on leaving, so a brief touch still releases after the delay; the
    // other two flags follow the contact.
    trigger = SwingKill.rotat = enableButton = true;
}

void GrundTriggerSwitch::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (Arrows.Wait || !pressTag(other.gameObject())) return;
    SwingKill.rotat = enableButton = false;
}

void GrundTriggerSwitch::FixedUpdateMe() {
    stepOne();
    // The chain of next plates, stepped in the same step; a chain that comes back on itself is cut.
    const GrundTriggerSwitch* p = this;
    while (p->NextUpdate) {
        GrundTriggerSwitch* next = p->NextGrundTriggerSwitch.get();
        if (!next) break;
        bool seen = false;
        // Looks for next among the plates from this one up to p, which have all been stepped
        // already. In a chain A, B, C that returns to B, the walk from A finds B and stops;
        // without it the outer loop would not end.
        for (const GrundTriggerSwitch* q = this; q && !seen; q = q->NextGrundTriggerSwitch.get()) {
            if (q == next) seen = true;
            if (q == p) break;
        }
        if (seen) {
            Log::warningOnce("GrundTriggerSwitch chain " + gameObject().name(),
                             "GrundTriggerSwitch on '" + gameObject().name() + "': field 'NextGrundTriggerSwitch' leads back to '" +
                                 next->gameObject().name() + "'; the chain is cut there");
            break;
        }
        // Calls stepOne and not FixedUpdateMe, since this loop already walks the rest of the
        // chain.
        next->stepOne();
        p = next;
    }
}

void GrundTriggerSwitch::stepOne() {
    firstEnable();
    const float dt = time().deltaTime();
    // Set from the saved resting place on each step, so the press depth of 1/7 unit does not add
    // up.
    if (Transform* b = Arrows.Button.get())
        b->setPosition({button.x, button.y - (enableButton ? 1.0f / 7.0f : 0.0f), 0.0f});
    if (trigger) {
        // A delay of 0.5 with steps of 0.25 releases on the second step; a delay of 0 releases on
        // the first step after the press. The count is not refilled here.
        lateTimeTrigger -= dt;
        if (lateTimeTrigger <= 0.0f) {
            if (arrowNull && triggerParant && !child.empty()) {
                for (auto& c : child)
                    if (Transform* t = c.get())
                        if (auto* k = t->gameObject().getComponent<KillingArrows_>()) k->iamTraval = true;
                arrowUpdate = true;
                // The flight block below runs in this same step, so the arrows get their first
                // step at once.
                arrowUpdateTime = 0.0f;
                volleySteps_ = 0;
                if (particles && !oneFrame) {
                    oneFrame = true;
                    if (DropDust* d = ParticlsPlayOnDown.get()) d->Play_Partical();
                }
                trigger = false;
            }
            if (SwingKiller* killer = SwingKill._SwingKiller.get()) {
                trigger = false;
                if (!killer->hitWall) killer->Trigg = true;
            }
        }
    }
    if (arrowUpdate) {
        // Half a step of slack absorbs rounding. With steps of 0.02 the limit is 4.01: step 200,
        // near 4.00, still flies, and step 201, near 4.02, ends the volley.
        arrowUpdateTime += dt;
        // Exactly the volley's seconds of steps, whatever the rounding of the sum.
        if (arrowUpdateTime > kVolleySeconds + dt * 0.5f) {
            arrowUpdate = false;
        } else {
            ++volleySteps_;
            for (auto& c : child)
                if (Transform* t = c.get())
                    if (auto* k = t->gameObject().getComponent<KillingArrows_>()) k->TravelUpdate();
        }
    }
    if (Transform* lever = createTransform.get()) {
        // Covers a share of the remaining gap each step: Speed 5 and a step of 0.02 give 0.1, so a
        // target of 30 is approached as 3, then 5.7. The clamp prevents overshooting when Speed
        // times dt exceeds 1.
        const float k = Mathf::Clamp01(CreateLagSwitch.Speed * dt);
        if (CreateLagSwitch.StartRotation != 0.0f) {
            const float target = SwingKill.rotat ? CreateLagSwitch.SetRotation : CreateLagSwitch.StartRotation;
            arounder += (target - arounder) * k;
            lever->setLocalEulerAngles({0, 0, arounder});
        } else {
            const float target = SwingKill.rotat ? CreateLagSwitch.setPosition : 0.0f;
            mover += (target - mover) * k;
            lever->setLocalPosition({oldPosition.x, oldPosition.y + mover, 0.0f});
        }
    }
    const float target = SwingKill.rotat ? SwingKill.curentRotation : rotation;
    const float next = rotater + (target - rotater) * Mathf::Clamp01(SwingKill.speed * dt);
    // Once nothing changes the transform is left alone, so a plate with speed 0 is not turned from
    // here.
    if (next != rotater) {
        rotater = next;
        transform().setEulerAngles({0, 0, rotater});
    }
}

void GrundTriggerSwitch::RestartValue() {
    firstEnable();
    // Tested after firstEnable, which sets it. A plate without a volley keeps its other state as
    // it is.
    if (!arrowNull) return;
    for (auto& c : child)
        if (Transform* t = c.get()) world().destroy(&t->gameObject());
    arrowUpdate = false;
    arrowUpdateTime = 0.0f;
    volleySteps_ = 0;
    child.clear();
    lateTimeTrigger = Arrows.TimeForLateTrigger;
    if (Object* old = triggerParant.get()) world().destroy(old);
    triggerParant = nullptr;
    buildVolley();
    // oneFrame is set only when the dust has played, so the dust is reset only then and may play
    // again at the next release.
    if (oneFrame) {
        if (DropDust* d = ParticlsPlayOnDown.get()) d->ResetPrefab();
        oneFrame = false;
    }
}

// The three groups list their own members in their reflect functions; the values under
// KESTRUNE_STATE are ones the code changes while it runs.
KESTRUNE_COMPONENT(GrundTriggerSwitch, t) {
    KESTRUNE_RESET_ORDER(GrundTriggerSwitch);
    KESTRUNE_FIELD(t, Arrows);
    KESTRUNE_FIELD(t, SwingKill);
    KESTRUNE_FIELD(t, CreateLagSwitch);
    KESTRUNE_FIELD(t, hitCameraShake);
    KESTRUNE_FIELD(t, dustPartiles);
    KESTRUNE_FIELD(t, NextUpdate);
    KESTRUNE_FIELD(t, NextGrundTriggerSwitch);
    KESTRUNE_FIELD(t, particles);
    KESTRUNE_FIELD(t, ParticlsPlayOnDown);
    KESTRUNE_STATE(t, rotation);
    KESTRUNE_STATE(t, rotater);
    KESTRUNE_STATE(t, lateTimeTrigger);
    KESTRUNE_STATE(t, trigger);
    KESTRUNE_STATE(t, enableButton);
    KESTRUNE_STATE(t, arrowNull);
    KESTRUNE_STATE(t, oneFrame);
    KESTRUNE_STATE(t, arrowUpdate);
    KESTRUNE_STATE(t, arrowUpdateTime);
    t.method("FixedUpdateMe", &GrundTriggerSwitch::FixedUpdateMe);
    t.method("RestartValue", &GrundTriggerSwitch::RestartValue);
}

} // namespace Kestrune_456
