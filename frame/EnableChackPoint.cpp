/*
 * Finds one check point's box collider under the object tagged "Chack Point Main" and switches it
 * as Enable changes. onEnable does the search and turns the box off; onFrame then compares Enable
 * with oneFrame to see whether a switch is due.
 */
#include "frame/EnableChackPoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::BoxCollider2D;
using kestrune::engine::Log;

void EnableChackPoint::onEnable() {
    if (searched_) return;
    // Set before the search, so a failed search is not repeated and a later re-enable does not
    // turn the box off behind onFrame's back.
    searched_ = true;
    const std::string who = "EnableChackPoint on '" + gameObject().name() + "': ";
    kestrune::engine::Object* parent = world().findWithTag("Chack Point Main");
    if (!parent) {
        Log::error(who + "no object is tagged \"Chack Point Main\"; it does nothing");
        return;
    }
    // A negative Level never reaches child(); it ends in the same error as a number without a
    // child.
    kestrune::engine::Transform* point = Level >= 0 ? parent->transform().child(Level) : nullptr;
    if (!point) {
        Log::error(who + "field 'Level': '" + parent->name() + "' has no check point " + std::to_string(Level) +
                   "; it does nothing");
        return;
    }
    ChackPointBox = point->gameObject().getComponent<BoxCollider2D>();
    if (!ChackPointBox) {
        Log::error(who + "check point '" + point->gameObject().name() + "' has no BoxCollider2D; it does nothing");
        return;
    }
    ChackPointBox->setEnabled(false);
}

void EnableChackPoint::onFrame() {
    BoxCollider2D* box = ChackPointBox.get();
    if (!box) return;
    // With both flags false, the first frame turns the box off again and sets oneFrame. When
    // Enable becomes true, the box goes on and oneFrame clears; frames in between write nothing.
    if (!Enable && !oneFrame) {
        box->setEnabled(false);
        oneFrame = true;
    } else if (Enable && oneFrame) {
        box->setEnabled(true);
        oneFrame = false;
    }
}

KESTRUNE_COMPONENT(EnableChackPoint, t) {
    KESTRUNE_FIELD(t, Enable);
    KESTRUNE_FIELD(t, Level);
    KESTRUNE_FIELD(t, ChackPointBox);
    KESTRUNE_FIELD(t, oneFrame);
}

} // namespace Kestrune_456
