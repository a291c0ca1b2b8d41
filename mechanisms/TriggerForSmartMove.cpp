#include "mechanisms/TriggerForSmartMove.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"

namespace Kestrune_456 {

using kestrune::engine::PeerLink;

using kestrune::engine::Log;

void TriggerForSmartMove::onStart() { firstEnable(); }

void TriggerForSmartMove::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const std::string me = "TriggerForSmartMove on '" + gameObject().name() + "': ";
    if (layerTrigger) {
        layerLinked_ = PeerLink::find(layerTrigger.get(), PendingPeers::BOY_RIP_of_SpriteLayerTrigger) != nullptr;
        if (!layerLinked_)
            Log::warning(me + "layerTrigger '" + layerTrigger->name() +
                         "' has no SpriteLayerTrigger; please add one. It is not given the death controller");
    }
    if (arrowsContoler_) {
        arrowsLinked_ = PeerLink::find(arrowsContoler_.get(), PendingPeers::dont_of_ArrowsContoler) != nullptr;
        if (!arrowsLinked_)
            Log::warning(me + "arrowsContoler_ '" + arrowsContoler_->name() +
                         "' has no ArrowsContoler; please add one. The arrow rows are not held");
    }
}

void TriggerForSmartMove::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void TriggerForSmartMove::ZoneEnter(kestrune::engine::Object& other) {
    firstEnable();
    if (doThings || !other.compareTag("PalyerTrigger")) return;
    // The layer trigger kills through the level's death controller (BOY_RIP). A reference cannot be written
    // by class name, so that partner takes it from the level root itself.
    doThings = true;
}

void TriggerForSmartMove::onFrame() {
    firstEnable();
    if (doThings == frame) return;
    frame = doThings;
    if (auto* a = SeelBox_1.get()) a->setEnabled(doThings);
    if (auto* b = SeelBox_2.get()) b->setEnabled(doThings);
    if (arrowsLinked_) PeerLink::setField(arrowsContoler_.get(), PendingPeers::dont_of_ArrowsContoler, doThings);
}

KESTRUNE_COMPONENT(TriggerForSmartMove, t) {
    KESTRUNE_FIELD(t, doThings);
    KESTRUNE_FIELD(t, layerTrigger);
    KESTRUNE_FIELD(t, SeelBox_1);
    KESTRUNE_FIELD(t, SeelBox_2);
    KESTRUNE_FIELD(t, arrowsContoler_);
    KESTRUNE_FIELD(t, frame);
}

} // namespace Kestrune_456
