/*
 * Switches a list of objects between shown and simulated, and hidden and held, by one flag. Each
 * component is optional, so a piece without a sprite, body or collider just skips that part.
 */
#include "mechanisms/Act.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using namespace kestrune::engine;

void Act::ActviesObject(bool _enable) {
    // An empty first entry makes the whole list count as unset, even if later ones are filled;
    // after it, gaps are skipped one by one.
    if (Actvies.empty() || !Actvies.front()) return;
    for (auto& entry : Actvies) {
        Transform* t = entry.get();
        if (!t) continue;
        Object& o = t->gameObject();
        if (auto* s = o.getComponent<SpriteRenderer>()) s->setEnabled(_enable);
        if (auto* b = o.getComponent<Rigidbody2D>())
            b->setBodyType(_enable ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
        if (auto* c = o.getComponent<BoxCollider2D>()) c->setEnabled(_enable);
        if (auto* c = o.getComponent<CircleCollider2D>()) c->setEnabled(_enable);
    }
}

KESTRUNE_COMPONENT(Act, t) { KESTRUNE_FIELD(t, Actvies); }

} // namespace Kestrune_456
