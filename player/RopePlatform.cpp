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
    if (!whole)
        kestrune::engine::Log::warningOnce("RopePlatform:" + std::to_string(serial()),
                                           "RopePlatform on '" + gameObject().name() +
                                               "': a rope, rope point or bridge point is not set; that part is not moved");
}

KESTRUNE_REGISTER_COMPONENT(RopePlatform, t) {
    t.field("Rope1", &RopePlatform::Rope1);
    t.field("Rope2", &RopePlatform::Rope2);
    t.field("PointRope1", &RopePlatform::PointRope1);
    t.field("PointRope2", &RopePlatform::PointRope2);
    t.field("PointBridg1", &RopePlatform::PointBridg1);
    t.field("PointBridg2", &RopePlatform::PointBridg2);
    t.field("brige", &RopePlatform::brige);
}

} // namespace Kestrune_456
