/*
 * Builds and places a black copy of this object's sprite as a child, using the position of the
 * level's light. The trigger callbacks switch shadowON, and onFrame does the work: the first
 * active frame creates the child and later frames colour, move and scale it. Leaving the trigger
 * destroys the child and clears start, so the next entry builds a new one.
 */
#include "frame/Drop_Shadow.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"
#include "frame/AccessGetScript.h"

using kestrune::engine::Color;
using kestrune::engine::Log;
using kestrune::engine::Object;
using kestrune::engine::SpriteRenderer;
using kestrune::engine::Vector3;

namespace Kestrune_456 {

void Drop_Shadow::onStart() {
    // The light is looked up only here; if none is found, onFrame warns once and casts nothing.
    if (const AccessGetScript* access = AccessGetScript::Of(*this))
        if (const kestrune::engine::Light2D* l = access->light2D_.get()) light = &l->gameObject();
    if (!gameObject().getComponent<kestrune::engine::BoxCollider2D>())
        Log::warningOnce("Drop_Shadow.box:" + std::to_string(serial()),
                         "Drop_Shadow on '" + kestrune::engine::StateDump::pathOf(gameObject()) +
                             "': please add BoxCollider2D and make itsTrigger");
}

void Drop_Shadow::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag(kTriggerTag)) shadowON = true;
}

void Drop_Shadow::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (!other.gameObject().compareTag(kTriggerTag)) return;
    removeShadow();
    shadowON = false;
    start = false;
}

// Both references are dropped along with the object, so onFrame cannot go on using the old
// renderer.
void Drop_Shadow::removeShadow() {
    if (Object* s = shadow.get()) world().destroy(s);
    shadow = nullptr;
    thisSpriteRenderer = nullptr;
}

void Drop_Shadow::makeShadow() {
    const SpriteRenderer* own = gameObject().getComponent<SpriteRenderer>();
    if (!own) {
        Log::warningOnce("Drop_Shadow.sprite:" + std::to_string(serial()),
                         "Drop_Shadow on '" + kestrune::engine::StateDump::pathOf(gameObject()) +
                             "': please add a SpriteRenderer; there is no sprite to cast");
        return;
    }
    Object& s = world().createObject("Shadow", &transform());
    s.transform().setLocalPosition(Vector3(0, 0, 0));
    s.transform().setLocalRotation(kestrune::engine::Quaternion::identity());
    SpriteRenderer& r = s.addComponent<SpriteRenderer>();
    r.size = own->size;
    r.shape = own->shape;
    r.flipX = own->flipX;
    r.flipY = own->flipY;
    r.sortingLayer = own->sortingLayer;
    // One order lower in the same layer draws the shadow behind its own sprite.
    r.sortingOrder = own->sortingOrder - 1;
    r.color = Color(0, 0, 0, 1);
    shadow = &s;
    thisSpriteRenderer = &r;
    start = true;
}

void Drop_Shadow::onFrame() {
    if (!shadowON) return;
    const Object* l = light.get();
    if (!l) {
        Log::warningOnce("Drop_Shadow.light:" + std::to_string(serial()),
                         "Drop_Shadow on '" + kestrune::engine::StateDump::pathOf(gameObject()) +
                             "': the level root's AccessGetScript has no light2D_; no shadow is cast");
        return;
    }
    // Also rebuilds a shadow that was destroyed elsewhere. If makeShadow finds no sprite, start
    // stays false and it is tried again next frame. A new shadow is first placed on the following
    // frame.
    if (!start || !shadow) {
        makeShadow();
        return;
    }
    SpriteRenderer* r = thisSpriteRenderer.get();
    if (r) r->color = Color(0, 0, 0, colorHiglight);
    kestrune::engine::Transform& st = shadow->transform();
    const Vector3 P = transform().position();
    const Vector3 L = l->transform().position();
    if (ShadowType == 0) {
        // M lies beyond the object, half the light's distance further on. With the light at x = 0
        // and the object at x = 2, M is 3 and the shadow is centred at 2.5. The gap from P to M is
        // 1, so the x scale is 4, twice the light's distance.
        const Vector3 M = (3.0f * P - L) / 2.0f;
        const Vector3 mid = (P + M) / 2.0f;
        st.setPosition(Vector3(mid.x, mid.y, 0));
        const float dx = P.x - M.x, dy = P.y - M.y;
        st.setLocalScale(Vector3(4.0f * std::sqrt(dx * dx + dy * dy), ShadowSize.y, 1));
    } else if (ShadowType == 1) {
        // The offset points away from the light and grows with its distance. With WallDistance 0.5
        // and a light 2 to the left and 4 above, it is 1 to the right and 2 down. Any other
        // ShadowType leaves the shadow centred on the object.
        const Vector3 off = -WallDistance * (L - P);
        st.setLocalPosition(Vector3(off.x, off.y, 0));
        st.setLocalScale(Vector3(ShadowSize.x, ShadowSize.y, 1));
    }
}

KESTRUNE_COMPONENT(Drop_Shadow, t) {
    KESTRUNE_FIELD(t, ShadowType);
    KESTRUNE_FIELD(t, ShadowSize);
    KESTRUNE_FIELD(t, WallDistance);
    KESTRUNE_FIELD(t, colorHiglight);
    KESTRUNE_FIELD(t, shadowON);
    KESTRUNE_FIELD(t, start);
    KESTRUNE_FIELD(t, shadow);
    KESTRUNE_STATE(t, light);
    KESTRUNE_FIELD(t, thisSpriteRenderer);
}

} // namespace Kestrune_456
