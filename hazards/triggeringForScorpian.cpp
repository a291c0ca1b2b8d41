#include "hazards/triggeringForScorpian.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "hazards/Scorpian.h"

namespace Kestrune_456 {

void triggeringForScorpian::onStart() {
    // The sting sits inside the scorpion's rig; without a scene link the nearest scorpion above is its own.
    if (!_Scorpian) _Scorpian = gameObject().getComponentInParent<Scorpian>();
}

void triggeringForScorpian::AccsessKillInfo() {
    Scorpian* s = _Scorpian.get();
    if (!s) {
        kestrune::engine::Log::warningOnce("triggeringForScorpian " + gameObject().name(),
                                           "triggeringForScorpian on '" + gameObject().name() +
                                               "': field '_Scorpian' is not set and no scorpion is above it; the kill is not told");
        return;
    }
    s->Hunt = true;
}

KESTRUNE_COMPONENT(triggeringForScorpian, t) {
    KESTRUNE_FIELD(t, _Scorpian);
    t.method("AccsessKillInfo", &triggeringForScorpian::AccsessKillInfo);
}

} // namespace Kestrune_456
