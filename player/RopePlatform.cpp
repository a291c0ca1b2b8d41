/*
 * Each frame this lays two ropes on their points and sets the bridge halfway between two others,
 * tilted along the line joining them. Nothing is stored between frames, so the parts simply follow
 * wherever the points are.
 */
#include "player/RopePlatform.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Quaternion;
using kestrune::engine::Vector3;

// Folds the angle into -90 to 90 so the deck never turns upside down when the points swap sides.
// With a at (0, 0) and b at (4, 1), atan2 gives about -166, which becomes 14.
float RopePlatform::DeckAngle(float ax, float ay, float bx, float by) {
    float deg = std::atan2(ay - by, ax - bx) * kestrune::engine::Mathf::Rad2Deg;
    // A line pointing to -x lies like the same line pointing to +x.
    if (deg > 90) deg -= 180;
    if (deg < -90) deg += 180;
    return deg;
}

void RopePlatform::onFrame() {
    auto place = [](kestrune::engine::Transform* rope, kestrune::engine::Transform* point) {
        if (!rope || !point) return false;
        Vector3 p = point->position();
        p.z = 0;
        rope->setPosition(p);
        return true;
    };
    bool whole = place(Rope1.get(), PointRope1.get());
    // The call stands left of && so that the second rope is still placed when the first one
    // failed.
    whole = place(Rope2.get(), PointRope2.get()) && whole;
    auto* a = PointBridg1.get();
    auto* b = PointBridg2.get();
    if (a && b && brige) {
        const Vector3 pa = a->position(), pb = b->position();
        brige->setPositionAndRotation(Vector3((pa.x + pb.x) / 2, (pa.y + pb.y) / 2, 0),
                                      Quaternion::Euler(0, 0, DeckAngle(pa.x, pa.y, pb.x, pb.y)));
    } else {
        whole = false;
    }
    // One missing reference does not stop the other parts from moving.
    if (!whole)
        kestrune::engine::Log::warningOnce("RopePlatform:" + std::to_string(serial()),
                                           "RopePlatform on '" + gameObject().name() +
                                               "': a rope, rope point or bridge point is not set; that part is not moved");
}

KESTRUNE_COMPONENT(RopePlatform, t) {
    KESTRUNE_FIELD(t, Rope1);
    KESTRUNE_FIELD(t, Rope2);
    KESTRUNE_FIELD(t, PointRope1);
    KESTRUNE_FIELD(t, PointRope2);
    KESTRUNE_FIELD(t, PointBridg1);
    KESTRUNE_FIELD(t, PointBridg2);
    KESTRUNE_FIELD(t, brige);
}

} // namespace Kestrune_456
