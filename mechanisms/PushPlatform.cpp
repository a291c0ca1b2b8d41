/*
 * Swings a plate between two pivots. While push is set, onFrame drives Range toward backSwing and
 * lets Swing trail behind it; the object's z angle is minus Swing. When Swing changes side, the
 * object jumps to the other pivot and its child is shifted to make up for it.
 */
#include "mechanisms/PushPlatform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Mathf;

void PushPlatform::onStart() { firstEnable(); }

void PushPlatform::firstEnable() {
    if (ready_) return;
    ready_ = true;
    const auto p = transform().position();
    LPosition = {p.x, p.y};
    // Keep the offset before RPosition becomes a world point: start (10, 2) and offset (4, 0) give
    // RPosition (14, 2). Running this twice would add the start again.
    loclePosition = RPosition;
    RPosition += LPosition;
    if (!renderPosition && transform().childCount() > 0) renderPosition = transform().child(0);
}

void PushPlatform::onFrame() {
    firstEnable();
    const float dt = time().deltaTime();
    if (push) {
        if (std::fabs(Range - backSwing) > 1.0f) {
            if (std::fabs(Range) < 1.0f) {
                if (!oneFrame) forringData = backSwing;
                oneFrame = true;
            } else {
                oneFrame = false;
            }
            // Each pass through the middle widens the swing on the way out.
            if (Range < 0.0f && !oneFrame2) {
                // Remembers the side Range is on, so backSwing changes once per crossing and not
                // on every frame.
                oneFrame2 = true;
                backSwing += backSwing >= 0.0f ? 8.0f : 10.0f;
            } else if (Range >= 0.0f && oneFrame2) {
                oneFrame2 = false;
                backSwing -= backSwing >= 0.0f ? 10.0f : 8.0f;
            }
        } else {
            backSwing = -backSwing;
        }
        // The step shrinks as Range nears forringData: with 20, Range 5, speed 1 and dt 0.02 it is
        // 15 * 0.02 = 0.3 degrees.
        backSpeed = std::fabs(forringData - Range) * speed * dt;
        Range = Mathf::MoveTowards(Range, backSwing, backSpeed);
        Swing = Mathf::Lerp(Swing, Range, Mathf::Clamp01(SmoothSpeed * dt));
    }
    transform().setEulerAngles({0.0f, 0.0f, -Swing});
    const bool right = Swing > 0.0f;
    if (right != getPohly) {
        getPohly = right;
        kestrune::engine::Transform* plate = renderPosition.get();
        if (right) {
            transform().setPosition({RPosition.x, RPosition.y, 0.0f});
            // The object has moved right by the offset, so the child goes left by the same x; an
            // offset of 4 puts it at -4.
            if (plate) plate->setLocalPosition({-loclePosition.x, 0.0f, 0.0f});
        } else {
            transform().setPosition({LPosition.x, LPosition.y, 0.0f});
            if (plate) plate->setLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
}

KESTRUNE_COMPONENT(PushPlatform, t) {
    KESTRUNE_FIELD(t, push);
    KESTRUNE_FIELD(t, Range);
    KESTRUNE_FIELD(t, speed);
    KESTRUNE_FIELD(t, SmoothSpeed);
    KESTRUNE_FIELD(t, RPosition);
    KESTRUNE_FIELD(t, LPosition);
    KESTRUNE_FIELD(t, renderPosition);
    KESTRUNE_FIELD(t, Swing);
    KESTRUNE_FIELD(t, backSwing);
    KESTRUNE_FIELD(t, forringData);
    KESTRUNE_FIELD(t, oneFrame);
    KESTRUNE_FIELD(t, oneFrame2);
    KESTRUNE_FIELD(t, getPohly);
}

} // namespace Kestrune_456
