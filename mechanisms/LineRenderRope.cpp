#include "mechanisms/LineRenderRope.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

void LineRenderRope::onCreate() { take(); }

void LineRenderRope::take() {
    if (taken_) return;
    taken_ = true;
    // The first point's hinge hangs the rope: its connected anchor's height is the rope's length.
    if (!LineRope.empty() && LineRope[0])
        Joint2D_ = LineRope[0]->gameObject().getComponent<kestrune::engine::HingeJoint2D>();
    if (kestrune::engine::HingeJoint2D* joint = Joint2D_.get()) RopeDistance = joint->connectedAnchor().y;
    if (!Line) Line = gameObject().getComponent<kestrune::engine::LineRenderer>();
    if (!Line) {
        kestrune::engine::Log::warning("LineRenderRope on '" + gameObject().name() + "': no line renderer to draw");
        return;
    }
    Line->setPositionCount(static_cast<int>(LineRope.size()));
    Line->startWidth = 0.1f;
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
    LineRenderRope* next = nextLineRenderRope_Bool ? nextLineRenderRope.get() : nullptr;
    for (int guard = 0; next && next != this && guard < 16; ++guard) {
        next->stepOne();
        next = next->nextLineRenderRope_Bool ? next->nextLineRenderRope.get() : nullptr;
    }
}

void LineRenderRope::stepOne() {
    take();
    if (kestrune::engine::HingeJoint2D* joint = Joint2D_.get()) {
        const kestrune::engine::Vector2 a = joint->connectedAnchor();
        if (a.x != 0.0f || a.y != RopeDistance) joint->setConnectedAnchor({0.0f, RopeDistance});
    }
    if (!Line) return;
    for (size_t i = 0; i < LineRope.size(); ++i) {
        const kestrune::engine::Transform* p = LineRope[i].get();
        if (!p) continue;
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
    t.method("FixedUpdateMe", &LineRenderRope::FixedUpdateMe);
    t.method("LineRenderEnable", &LineRenderRope::LineRenderEnable);
    t.method("LineRenderDesable", &LineRenderRope::LineRenderDesable);
}

} // namespace Kestrune_456
