/*
 * Moves four lumps along a straight line, each with its own travelled length. onStart stores the
 * two end points and staggers the lengths, and the physics step advances each length, places its
 * lump from it and sets it to zero once the lump is near the end.
 */
#include "mechanisms/FallingSand.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Vector2;

void FallingSand::onStart() {
    ready_ = StartPosition && EndPosition;
    if (!ready_) {
        kestrune::engine::Log::warning("FallingSand on '" + gameObject().name() +
                                       "': StartPosition and EndPosition must be set; no sand runs");
        return;
    }
    const auto s = StartPosition->position();
    const auto e = EndPosition->position();
    // The ends are copied once, so moving the markers later does not bend the stream.
    vectorStartPosition = {s.x, s.y};
    vectorEndPosition = {e.x, e.y};
    move_Langth_1 = DistancePosition;
    move_Langth_2 = 2 * DistancePosition;
    move_Langth_3 = 3 * DistancePosition;
    move_Langth_4 = 4 * DistancePosition;
}

void FallingSand::onPhysicsStep() {
    if (!ready_) return;
    const float dt = time().deltaTime();
    kestrune::engine::Transform* lumps[4] = {Sand_Ob_1.get(), Sand_Ob_2.get(), Sand_Ob_3.get(), Sand_Ob_4.get()};
    float* travels[4] = {&move_Langth_1, &move_Langth_2, &move_Langth_3, &move_Langth_4};
    for (int k = 0; k < 4; ++k) {
        float& travel = *travels[k];
        travel += Speed * dt;
        kestrune::engine::Transform* lump = lumps[k];
        if (!lump) continue; // an unset lump leaves a gap in the stream
        const auto p = lump->position();
        // This tests where the lump was placed on the previous step, so it is seen at the end
        // before it jumps back.
        if (std::fabs(p.x - vectorEndPosition.x) < 0.5f && std::fabs(p.y - vectorEndPosition.y) < 0.5f)
            travel = 0.0f;
        // With DistancePosition 1 the first lump restarts 1 unit from the start and the fourth 4
        // units, so the path must be longer than four distances or the fourth lump stays at the
        // end.
        const float along = travel + static_cast<float>(k + 1) * DistancePosition;
        const Vector2 at = Vector2::MoveTowards(vectorStartPosition, vectorEndPosition, along);
        lump->setPosition({at.x, at.y, 0.0f});
    }
}

KESTRUNE_COMPONENT(FallingSand, t) {
    KESTRUNE_FIELD(t, Speed);
    KESTRUNE_FIELD(t, StartPosition);
    KESTRUNE_FIELD(t, EndPosition);
    KESTRUNE_FIELD(t, Sand_Ob_1);
    KESTRUNE_FIELD(t, Sand_Ob_2);
    KESTRUNE_FIELD(t, Sand_Ob_3);
    KESTRUNE_FIELD(t, Sand_Ob_4);
    KESTRUNE_FIELD(t, DistancePosition);
    KESTRUNE_STATE(t, move_Langth_1);
    KESTRUNE_STATE(t, move_Langth_2);
    KESTRUNE_STATE(t, move_Langth_3);
    KESTRUNE_STATE(t, move_Langth_4);
}

} // namespace Kestrune_456
