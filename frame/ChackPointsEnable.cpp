/*
 * Keeps a linked collider off until an object tagged "PalyerTrigger" enters this zone. Startup,
 * entry and reset all switch it through setArmed, which warns once per component if the link is
 * empty.
 */
#include "frame/ChackPointsEnable.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

void ChackPointsEnable::setArmed(bool on) {
    if (auto* box = RechangeLevel.get()) {
        box->setEnabled(on);
        return;
    }
    Log::warningOnce("ChackPointsEnable." + std::to_string(serial()),
                     "ChackPointsEnable on '" + gameObject().name() + "': field 'RechangeLevel' is not set; it does nothing");
}

void ChackPointsEnable::onEnable() {
    // Only the first enable disarms; disabling and enabling the object later must not undo an
    // armed collider.
    if (!firstEnable_) return;
    firstEnable_ = false;
    setArmed(false);
}

void ChackPointsEnable::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().tag() == "PalyerTrigger") setArmed(true);
}

void ChackPointsEnable::ResetLevelPoint() { setArmed(false); }

KESTRUNE_COMPONENT(ChackPointsEnable, t) {
    KESTRUNE_FIELD(t, RechangeLevel);
    t.method("ResetLevelPoint", &ChackPointsEnable::ResetLevelPoint);
}

} // namespace Kestrune_456
