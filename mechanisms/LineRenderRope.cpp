/*
 * Draws a rope by copying the positions of its points into a line renderer, and holds the first
 * point's hinge at RopeDistance. The public methods all go through take, which gathers the
 * references once, so they may be called in any order. FixedUpdateMe steps this rope and then the
 * ropes linked behind it. Cuts are read from the LineRendarTrigger flags at each step, so clearing
 * a flag mends the drawing on the next one.
 */
#include "mechanisms/LineRenderRope.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/LineRendarTrigger.h"

namespace Kestrune_456 {

void LineRenderRope::onCreate() { take(); }

// The flag is set before the work, so a rope without a renderer warns once and is not searched
// again.
void LineRenderRope::take() {
    if (taken_) return;
    taken_ = true;
    // The first point's hinge hangs the rope: its connected anchor's height is the rope's length.
    if (!LineRope.empty() && LineRope[0])
        Joint2D_ = LineRope[0]->gameObject().getComponent<kestrune::engine::HingeJoint2D>();
    // With a hinge present, its anchor height replaces any RopeDistance set beforehand.
    if (kestrune::engine::HingeJoint2D* joint = Joint2D_.get()) RopeDistance = joint->connectedAnchor().y;
    if (CutRopeEnable) {
        cutRopeTriggers.clear();
        // A point without a cut zone still adds a null entry, because stepOne looks up triggers by
        // the point's index.
        for (const auto& point : LineRope)
            cutRopeTriggers.emplace_back(point ? point->gameObject().getComponent<LineRendarTrigger>() : nullptr);
        if (!CutRopeMainPosition)
            kestrune::engine::Log::warning("LineRenderRope on '" + gameObject().name() +
                                           "': CutRopeEnable without CutRopeMainPosition; please add the cut "
                                           "position. Cut points are drawn where they are");
    }
    if (!Line) Line = gameObject().getComponent<kestrune::engine::LineRenderer>();
    if (!Line) {
        kestrune::engine::Log::warning("LineRenderRope on '" + gameObject().name() + "': no line renderer to draw");
        return;
    }
    Line->setPositionCount(static_cast<int>(LineRope.size()));
    Line->startWidth = 0.1f;
    // The line starts hidden until LineRenderEnable; its points are still updated meanwhile.
    Line->setEnabled(false);
}

void LineRenderRope::LineRenderEnable() {
    take();
    if (Line) Line->setEnabled(true);
}

void LineRenderRope::LineRenderDesable() {
    take();
    if (Line) Line->setEnabled(false);
}

void LineRenderRope::FixedUpdateMe() {
    stepOne();
    // The chain is stepped once through; a chain that comes back to a rope already stepped is cut there.
    std::array<const LineRenderRope*, MaxChain> seen{};
    // This rope takes the first slot, so a chain that leads back to it is caught too.
    int count = 0;
    seen[static_cast<size_t>(count++)] = this;
    for (LineRenderRope* at = this; at->nextLineRenderRope_Bool;) {
        LineRenderRope* next = at->nextLineRenderRope.get();
        if (!next) break;
        // The count test keeps the write to seen in bounds: with 16 ropes stepped, a 17th ends the
        // walk. Chain A, B, A stops at the second A, which would otherwise loop forever.
        if (std::find(seen.begin(), seen.begin() + count, next) != seen.begin() + count || count == MaxChain) {
            if (!chainWarned_) {
                chainWarned_ = true;
                kestrune::engine::Log::warning("LineRenderRope on '" + gameObject().name() + "': its chain of ropes " +
                                               (count == MaxChain ? "is longer than 16" : "comes back to '" +
                                                                                              next->gameObject().name() + "'") +
                                               "; it is stepped only up to there");
            }
            break;
        }
        seen[static_cast<size_t>(count++)] = next;
        next->stepOne();
        at = next;
    }
}

void LineRenderRope::ResetRope() {
    take();
    for (const auto& t : cutRopeTriggers)
        if (LineRendarTrigger* cut = t.get()) cut->BrockTheline = false;
}

void LineRenderRope::stepOne() {
    take();
    if (kestrune::engine::HingeJoint2D* joint = Joint2D_.get()) {
        const kestrune::engine::Vector2 a = joint->connectedAnchor();
        // Written only when it differs, so a hinge already in place is left alone. The sideways
        // offset is forced to zero.
        if (a.x != 0.0f || a.y != RopeDistance) joint->setConnectedAnchor({0.0f, RopeDistance});
    }
    if (!Line) return;
    for (size_t i = 0; i < LineRope.size(); ++i) {
        const kestrune::engine::Transform* p = LineRope[i].get();
        // A null point leaves its line vertex where it was, and the later points keep their own
        // indices.
        if (!p) continue;
        const LineRendarTrigger* cut = i < cutRopeTriggers.size() ? cutRopeTriggers[i].get() : nullptr;
        // Only the drawing moves to the cut position; the point's own transform is not touched.
        if (cut && cut->BrockTheline && CutRopeMainPosition) p = CutRopeMainPosition.get();
        const auto pos = p->position();
        Line->setPosition(static_cast<int>(i), {pos.x, pos.y, 0.0f});
    }
}

KESTRUNE_COMPONENT(LineRenderRope, t) {
    KESTRUNE_FIELD(t, RopeDistance);
    KESTRUNE_FIELD(t, CutRopeEnable);
    KESTRUNE_FIELD(t, CutRopeMainPosition);
    KESTRUNE_FIELD(t, LineRope);
    KESTRUNE_FIELD(t, Line);
    KESTRUNE_FIELD(t, nextLineRenderRope);
    KESTRUNE_FIELD(t, nextLineRenderRope_Bool);
    KESTRUNE_FIELD(t, cutRopeTriggers);
    t.method("FixedUpdateMe", &LineRenderRope::FixedUpdateMe);
    t.method("LineRenderEnable", &LineRenderRope::LineRenderEnable);
    t.method("LineRenderDesable", &LineRenderRope::LineRenderDesable);
    t.method("ResetRope", &LineRenderRope::ResetRope);
}

} // namespace Kestrune_456
