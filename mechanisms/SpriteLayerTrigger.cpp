/*
 * Switches a passage between closed and open. The trigger callbacks change layerChange only while
 * the linked lift's Move is on; onFrame carries the change out on sprites, colliders and arrows.
 */
#include "mechanisms/SpriteLayerTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "hazards/RIP.h"
#include "mechanisms/SingleMove.h"

namespace Kestrune_456 {

bool SpriteLayerTrigger::armed() const {
    const SingleMove* lift = singleMove_.get();
    // Read afresh at each event: with no lift the zone stays dead, and an entry made before the
    // lift moves is not remembered.
    return lift && lift->Move;
}

void SpriteLayerTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (armed() && other.gameObject().compareTag("PalyerTrigger")) layerChange = true;
}

void SpriteLayerTrigger::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (armed() && other.gameObject().compareTag("PalyerTrigger")) layerChange = false;
}

void SpriteLayerTrigger::onFrame() {
    // frame holds the state last applied, so the writes below happen only on a change, and an exit
    // and re-entry between two frames does nothing.
    if (layerChange == frame) return;
    frame = layerChange;
    const bool lit = layerChange;
    for (auto& sprite : sprites)
        if (auto* s = sprite.get()) s->sortingLayer = lit ? "LIGHT" : "Briks";
    if (auto* c = Box2D_1.get()) c->setEnabled(!lit);
    if (auto* c = edge_1.get()) c->setEnabled(!lit);
    if (auto* c = edge_2.get()) c->setEnabled(!lit);
    if (auto* arrows = Arrows.get()) arrows->setActive(!lit);
}

KESTRUNE_COMPONENT(SpriteLayerTrigger, t) {
    KESTRUNE_FIELD(t, layerChange);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, sprites);
    KESTRUNE_FIELD(t, Box2D_1);
    KESTRUNE_FIELD(t, edge_1);
    KESTRUNE_FIELD(t, edge_2);
    KESTRUNE_FIELD(t, Arrows);
    KESTRUNE_FIELD(t, singleMove_);
    KESTRUNE_FIELD(t, BOY_RIP);
}

} // namespace Kestrune_456
