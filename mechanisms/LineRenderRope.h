#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "frame/FixedStepped.h"

namespace kestrune::engine {
class HingeJoint2D;
}

namespace Kestrune_456 {

class LineRendarTrigger;

// A rope drawn as a line through its points. Its length RopeDistance is written by a winch lever;
// each step the line follows the points and the first point's hinge hangs at that length. A point whose
// cut zone was hit is drawn at the cut position until ResetRope.
class LineRenderRope : public kestrune::engine::Component, public FixedStepped {
public:
    float RopeDistance = 0.0f;
    bool CutRopeEnable = false;
    kestrune::engine::Ref<kestrune::engine::Transform> CutRopeMainPosition;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> LineRope;
    kestrune::engine::Ref<kestrune::engine::LineRenderer> Line;
    kestrune::engine::Ref<kestrune::engine::HingeJoint2D> Joint2D_;
    kestrune::engine::Ref<LineRenderRope> nextLineRenderRope;
    bool nextLineRenderRope_Bool = false;
    std::vector<kestrune::engine::Ref<LineRendarTrigger>> cutRopeTriggers; // one per point, with CutRopeEnable

    // The longest chain stepped from one rope.
    static constexpr int MaxChain = 16;

    void FixedUpdateMe() override;
    void LineRenderEnable();
    void LineRenderDesable();
    // Mends every cut.
    void ResetRope();

    void onCreate() override;

private:
    void stepOne();
    void take();
    bool taken_ = false;
    bool chainWarned_ = false;
};

} // namespace Kestrune_456
