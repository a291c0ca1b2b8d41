/*
 * Entry only raises doThings; onFrame compares it with frame and, when they differ, brings the two
 * seal colliders and the arrow rows' dont flag into line. Working from the difference means that a
 * change of doThings made elsewhere, back to false included, is also carried out on the next
 * frame.
 */
#include "mechanisms/TriggerForSmartMove.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "frame/AccessGetScript.h"
#include "mechanisms/ArrowsContoler.h"
#include "mechanisms/SpriteLayerTrigger.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

void TriggerForSmartMove::onStart() { firstEnable(); }

void TriggerForSmartMove::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const std::string me = "TriggerForSmartMove on '" + gameObject().name() + "': ";
    if (layerTrigger) {
        // Only the fact that the component exists is remembered; the link holds the object, so the
        // component is fetched again at each use.
        layerLinked_ = layerTrigger->getComponent<SpriteLayerTrigger>() != nullptr;
        if (!layerLinked_)
            Log::warning(me + "layerTrigger '" + layerTrigger->name() +
                         "' has no SpriteLayerTrigger; please add one. It is not given the death controller");
    }
    if (arrowsContoler_) {
        arrowsLinked_ = arrowsContoler_->getComponent<ArrowsContoler>() != nullptr;
        if (!arrowsLinked_)
            Log::warning(me + "arrowsContoler_ '" + arrowsContoler_->name() +
                         "' has no ArrowsContoler; please add one. The arrow rows are not held");
    }
}

void TriggerForSmartMove::onTriggerEnter(kestrune::engine::Collider2D& other) { ZoneEnter(other.gameObject()); }

void TriggerForSmartMove::ZoneEnter(kestrune::engine::Object& other) {
    firstEnable();
    // Once armed, later entries do nothing until doThings is cleared, which this class does not do
    // itself.
    if (doThings || !other.compareTag("PalyerTrigger")) return;
    if (layerLinked_ && layerTrigger)
        if (auto* layer = layerTrigger->getComponent<SpriteLayerTrigger>())
            if (AccessGetScript* access = AccessGetScript::Of(*this)) layer->BOY_RIP = access->RIP_;
    // Set even when the layer trigger could not be linked, so the rest of the trap still arms.
    doThings = true;
}

void TriggerForSmartMove::onFrame() {
    firstEnable();
    // With both flags false at the start, the colliders keep the state they were placed in until
    // the first change.
    if (doThings == frame) return;
    frame = doThings;
    if (auto* a = SeelBox_1.get()) a->setEnabled(doThings);
    if (auto* b = SeelBox_2.get()) b->setEnabled(doThings);
    if (arrowsLinked_ && arrowsContoler_)
        if (auto* rows = arrowsContoler_->getComponent<ArrowsContoler>()) rows->dont = doThings;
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
