/*
 * A contact tagged "Rope Edge" switches the bridge's edge collider on when it enters and off when
 * it leaves. Entering also clears climbs on the bridge, which the exit does not set back.
 */
#include "player/BlockLift.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "mechanisms/BridgBarule.h"

namespace Kestrune_456 {

using kestrune::engine::PeerLink;

void BlockLift::warnMissing(const char* what) {
    // The key joins the field's name and the serial, so each link missing on each object is
    // reported once, however often the rope comes and goes.
    kestrune::engine::Log::warningOnce("BlockLift." + std::string(what) + ":" + std::to_string(serial()),
                                       "BlockLift on '" + gameObject().name() + "': " + what +
                                           " is not set; that part is skipped");
}

void BlockLift::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Rope Edge")) return;
    if (auto* edges = BeraleEdges.get())
        edges->setEnabled(true);
    else
        warnMissing("BeraleEdges");
    // An object without a BridgBarule gets the same warning as an unset link; the collider above
    // has been handled either way.
    if (auto* bridge = bridgBarule_ ? bridgBarule_->getComponent<BridgBarule>() : nullptr)
        bridge->climbs = false;
    else
        warnMissing("bridgBarule_");
}

void BlockLift::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Rope Edge")) return;
    if (auto* edges = BeraleEdges.get())
        edges->setEnabled(false);
    else
        warnMissing("BeraleEdges");
}

KESTRUNE_COMPONENT(BlockLift, t) {
    KESTRUNE_FIELD(t, BeraleEdges);
    KESTRUNE_FIELD(t, bridgBarule_);
}

} // namespace Kestrune_456
