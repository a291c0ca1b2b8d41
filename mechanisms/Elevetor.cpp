/*
 * Moves a lift between its start point and an offset point, as its levers ask. Each physics step
 * either continues the current trip or, once controleFreez says the lift has arrived, reads the
 * levers for the next one. A reset is handled first and puts the lift back at its start.
 */
#include "mechanisms/Elevetor.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanisms/Gear_And_Switch.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;

void Elevetor::onCreate() {
    const auto p = transform().position();
    oldPosition = {p.x, p.y};
    newPosition = oldPosition + setPosition;
    bool any = false;
    for (const auto& s : Switches) any = any || static_cast<bool>(s);
    if (!any)
        kestrune::engine::Log::warning("Elevetor on '" + gameObject().name() +
                                       "': no lever in Switches; please add one. The lift stays where it is");
}

void Elevetor::onPhysicsStep() {
    if (reset) {
        reset = false;
        moveUp = moveDown = false;
        percentBetweenWaypoints = 0.0f;
        controleFreez = true;
        transform().setPosition({oldPosition.x, oldPosition.y, 0.0f});
    }
    // With both directions asked for, down wins.
    if (moveDown) moveUp = false;
    if (moveUp || moveDown) {
        const Vector2 target = moveUp ? newPosition : oldPosition;
        // The step grows by 0.0005 per physics step with the default values, up to about 0.05,
        // which takes some 100 steps.
        if (percentBetweenWaypoints < Speed * 0.2f) percentBetweenWaypoints += SmoothSatrt * 0.05f;
        const auto p = transform().position();
        const Vector2 next = Vector2::MoveTowards({p.x, p.y}, target, percentBetweenWaypoints);
        transform().setPosition({next.x, next.y, 0.0f});
        // The lift may stop up to 0.01 short; trips aim at the stored points, so this error does
        // not add up.
        controleFreez = Vector2::Distance(next, target) <= 0.01f;
        if (controleFreez) {
            moveUp = moveDown = false;
            percentBetweenWaypoints = 0.0f;
        }
        return;
    }
    if (!controleFreez) return;
    for (const auto& s : Switches) {
        const Gear_And_Switch* lever = s.get();
        if (!lever) continue;
        if (lever->MoveUp) moveUp = true;
        if (lever->MoveDown) moveDown = true;
    }
}

KESTRUNE_COMPONENT(Elevetor, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, SmoothSatrt);
    KESTRUNE_FIELD(t, setPosition);
    KESTRUNE_FIELD(t, Switches);
    KESTRUNE_FIELD(t, reset);
    KESTRUNE_FIELD(t, moveUp);
    KESTRUNE_FIELD(t, moveDown);
    KESTRUNE_FIELD(t, controleFreez);
    KESTRUNE_FIELD(t, oldPosition);
    KESTRUNE_FIELD(t, newPosition);
    KESTRUNE_FIELD(t, percentBetweenWaypoints);
}

} // namespace Kestrune_456
