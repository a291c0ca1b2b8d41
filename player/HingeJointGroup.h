#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FieldList.h"

namespace Kestrune_456 {

// How a body part hangs on its neighbours once it becomes a ragdoll: the parts it is jointed to
// (none, one or two), the anchors, and the swing limits for each facing.
struct HingeJointGroup {
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> connectBody;
    kestrune::engine::Vector2 connectedAnchor;
    float AnchorX = 0;
    float LowerAngleRight = 0;
    float UpperAngleRight = 0;
    float LowerAngleleft = 0;
    float UpperAngleLeft = 0;

    static void reflect(kestrune::engine::FieldList<HingeJointGroup>& f) {
        KESTRUNE_FIELD(f, connectBody);
        KESTRUNE_FIELD(f, connectedAnchor);
        KESTRUNE_FIELD(f, AnchorX);
        KESTRUNE_FIELD(f, LowerAngleRight);
        KESTRUNE_FIELD(f, UpperAngleRight);
        KESTRUNE_FIELD(f, LowerAngleleft);
        KESTRUNE_FIELD(f, UpperAngleLeft);
    }
};

} // namespace Kestrune_456
