/*
 * Sets resetPathIndex on the linked walker when a collider tagged PalyerTrigger enters; other tags
 * and an unset link change nothing, and the walker is not moved from here.
 */
#include "mechanisms/ScorpionPathTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "mechanisms/FollowPaths.h"

namespace Kestrune_456 {

void ScorpionPathTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag("PalyerTrigger")) return;
    if (FollowPaths* w = followPaths_.get()) w->resetPathIndex = true;
}

KESTRUNE_COMPONENT(ScorpionPathTrigger, t) { KESTRUNE_FIELD(t, followPaths_); }

} // namespace Kestrune_456
