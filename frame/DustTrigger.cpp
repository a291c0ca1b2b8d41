/*
 * An entering object that carries tagName starts the DropDust on the trigger's own object, and
 * oneFrame then blocks further entries. With oneTime off, rearm() clears that latch after 4
 * seconds; with it on, nothing here clears it.
 */
#include "frame/DustTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "frame/DropDust.h"

using kestrune::engine::Object;
using kestrune::engine::Sequence;
using kestrune::engine::WaitForSeconds;

namespace Kestrune_456 {

void DustTrigger::zoneEnter(const Object& other) {
    if (other.tag() != tagName || oneFrame) return;
    // With oneTime off, a reference found earlier is reused; with it on, the lookup runs afresh
    // and replaces whatever the reference held.
    if (oneTime || !_particleSystem) _particleSystem = gameObject().getComponent<DropDust>();
    DropDust* dust = _particleSystem.get();
    if (!dust) {
        kestrune::engine::Log::warningOnce("DustTrigger:" + std::to_string(serial()),
                                           "DustTrigger on '" + kestrune::engine::StateDump::pathOf(gameObject()) +
                                               "': no DropDust on its object");
        return;
    }
    dust->Play_Partical();
    // Latched only once a burst has started, so an entry that finds no DropDust leaves the zone
    // open for the next one.
    oneFrame = true;
    if (!oneTime) startSequence(rearm());
}

Sequence DustTrigger::rearm() {
    co_await WaitForSeconds(4);
    oneFrame = false;
}

void DustTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { zoneEnter(other.gameObject()); }

KESTRUNE_COMPONENT(DustTrigger, t) {
    KESTRUNE_FIELD(t, tagName);
    KESTRUNE_FIELD(t, oneTime);
}

} // namespace Kestrune_456
