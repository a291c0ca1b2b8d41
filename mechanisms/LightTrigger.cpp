#include "mechanisms/LightTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "hazards/RIP.h"
#include "mechanisms/JustSwitch.h"

namespace Kestrune_456 {

void LightTrigger::onStart() { firstEnable(); }

void LightTrigger::firstEnable() {
    if (ready_) return;
    ready_ = true;
    if (AccessGetScript* access = AccessGetScript::Of(*this)) rip_ = access->RIP_;
    if (!rip_)
        kestrune::engine::Log::warning("LightTrigger on '" + gameObject().name() +
                                       "': the level root gives no RIP_; the switch stone is not frozen while the "
                                       "boy is dead");
}

void LightTrigger::FixedUpdateMe() {
    firstEnable();
    RIP* rip = rip_.get();
    if (rip && rip->DEAD) return;
    if (JustSwitch* stone = _justSwitch.get()) stone->FotingValue();
}

void LightTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!LevelTrigger || !other.gameObject().compareTag("CHAKING Points Trigger")) return;
    auto* box = other.gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    JustSwitch* stone = nullptr;
    if (transform().childCount() > 0) stone = transform().child(0)->gameObject().getComponent<JustSwitch>();
    if (!box || !stone) {
        // Disabling the check point with no stone to hand it to would lose it for good.
        kestrune::engine::Log::warningOnce("LightTrigger.child:" + gameObject().name(),
                                           "LightTrigger on '" + gameObject().name() +
                                               "': the check point '" + other.gameObject().name() +
                                               "' is not held back: " +
                                               (box ? "its first child has no JustSwitch" : "it has no box collider"));
        return;
    }
    // Enabling the released check point makes it enter this zone again: once the stone has let it go it
    // stays free, or every pressed step would take it back and it would end up held for good.
    if (stone->LevelBox.get() == box && !stone->refresh) return;
    box->setEnabled(false);
    stone->LevelBox = box;
    stone->refresh = true;
}

KESTRUNE_COMPONENT(LightTrigger, t) {
    KESTRUNE_FIELD(t, _justSwitch);
    KESTRUNE_FIELD(t, LevelTrigger);
    KESTRUNE_FIELD(t, rip_);
    t.method("FixedUpdateMe", &LightTrigger::FixedUpdateMe);
}

} // namespace Kestrune_456
