/*
 * Swaps a box collider between its own shape and a thin strip, depending on a line probe. The
 * original offset and size are read at start, each frame casts the probe against mask, and frame
 * remembers which shape is applied. The collider is therefore written on a change of the result
 * and not on every frame.
 */
#include "mechanisms/JustForLevel12.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void JustForLevel12::onStart() {
    if (!thisBox) thisBox = gameObject().getComponent<kestrune::engine::BoxCollider2D>();
    if (auto* box = thisBox.get()) {
        // These are the values put back when the probe stops hitting, so they must be read before
        // the first swap.
        offset = box->offset();
        size = box->size();
    } else {
        kestrune::engine::Log::warning("JustForLevel12 on '" + gameObject().name() +
                                       "': no BoxCollider2D on its object; please add one. Nothing is resized");
    }
}

void JustForLevel12::onFrame() {
    kestrune::engine::BoxCollider2D* box = thisBox.get();
    // onStart has already warned about a missing collider, so this leaves quietly.
    if (!box) return;
    // A probe of no length, a negative one or not a number would make an empty or inverted strip.
    if (!(xRay > 0.0f) || !std::isfinite(xRay)) {
        kestrune::engine::Log::warningOnce("JustForLevel12.xRay:" + gameObject().name(),
                                           "JustForLevel12 on '" + gameObject().name() +
                                               "': xRay must be above 0; the collider is left as it is");
        return;
    }
    const auto p = transform().position();
    // The probe is level, 1 unit below the object's position, and runs xRay units toward positive
    // x.
    const kestrune::engine::Vector2 from{p.x, p.y - 1.0f};
    const kestrune::engine::Vector2 to{p.x + xRay, p.y - 1.0f};
    const bool hit = static_cast<bool>(kestrune::engine::Physics2D::Linecast(world(), from, to, mask));
    if (hit && !frame) {
        // Half of xRay as offset puts the strip's left edge at the local origin: with xRay 4, the
        // offset is 2 and the strip spans 0 to 4, like the probe at unit scale.
        box->setOffset({xRay / 2.0f, 0.0f});
        box->setSize({xRay, 0.25f});
        frame = true;
    } else if (!hit && frame) {
        // The probe is clear again, so the captured shape returns and the next hit can apply the
        // strip anew.
        box->setOffset(offset);
        box->setSize(size);
        frame = false;
    }
}

KESTRUNE_COMPONENT(JustForLevel12, t) {
    KESTRUNE_FIELD(t, mask);
    KESTRUNE_FIELD(t, xRay);
    KESTRUNE_FIELD(t, offset);
    KESTRUNE_FIELD(t, size);
    KESTRUNE_FIELD(t, frame);
}

} // namespace Kestrune_456
