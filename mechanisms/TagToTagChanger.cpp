/*
 * Swaps the object's tag and collider mode on a hit, and MakeReaet sets both back. The tag itself
 * is the state: once it is no longer ThisTag, later hits do nothing until MakeReaet runs.
 */
#include "mechanisms/TagToTagChanger.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RefreshScript.h"

namespace Kestrune_456 {

namespace {
constexpr const char* kCheckPointTag = "CHAKING Points Trigger";
}

void TagToTagChanger::onStart() {
    if (ready_) return;
    ready_ = true;
    // Read before MakeReaet, which overwrites the tag with ThisTag.
    SetTag = gameObject().tag();
    if (!box2D) box2D = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    MakeReaet();
}

void TagToTagChanger::MakeReaet() {
    gameObject().setTag(ThisTag);
    if (auto* box = box2D.get()) box->setTrigger(CollOrTriger == choice::trigger);
}

void TagToTagChanger::onCollisionEnter(const kestrune::engine::Collision2D& collision) {
    // In trigger mode a collision changes nothing.
    if (CollOrTriger != choice::collition || !gameObject().compareTag(ThisTag)) return;
    kestrune::engine::Object& other = collision.gameObject();
    if (!other.compareTag(HitObjectTag)) return;
    gameObject().setTag(kCheckPointTag);
    // A trigger collider no longer blocks, so the object that hit it can pass through.
    if (auto* box = box2D.get()) box->setTrigger(true);
    if (setDifarentPosition)
        if (RefreshScript* hub = other.getComponent<RefreshScript>()) hub->setPosition = true;
}

KESTRUNE_COMPONENT(TagToTagChanger, t) {
    KESTRUNE_FIELD(t, CollOrTriger);
    KESTRUNE_FIELD(t, ThisTag);
    KESTRUNE_FIELD(t, HitObjectTag);
    KESTRUNE_FIELD(t, setDifarentPosition);
    KESTRUNE_FIELD(t, SetTag);
    t.method("MakeReaet", &TagToTagChanger::MakeReaet);
}

} // namespace Kestrune_456
