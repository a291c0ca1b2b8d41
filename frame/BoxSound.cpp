/*
 * Decides on each step whether the box is sliding over ground and runs its scrape sounds from
 * that. FixedUpdateMeSub asks LineCastSound first: a moving box advances the sound sequence in
 * change, a still one goes through ResetValue, which knocks and then ends the scrape. soundFrame
 * links the two paths, so a box that never scraped makes no stop knock. Sounds go through the
 * Camera_Zoom hub, and timers and states advance without one.
 */
#include "frame/BoxSound.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/StateDump.h"
#include "frame/BoxSoundEdge.h"
#include "frame/Camera_Zoom.h"

using kestrune::engine::Log;
using kestrune::engine::Physics2D;
using kestrune::engine::Vector2;

namespace Kestrune_456 {

int BoxSound::quarter(float a) {
    // The bounds 45 and 315 fall outside quarter 1: 350 gives 1, 45 and 90 give 2, 180 gives 3,
    // 270 and 315 give 4.
    if (a < 45 || a > 315) return 1;
    if (a <= 135) return 2;
    if (a <= 225) return 3;
    return 4;
}

bool BoxSound::groundSide(int q, int i) {
    // Quarters pair neighbouring points, and each further quarter swaps one of them: 2 and 3, then
    // 1 and 2, then 0 and 1, then 0 and 3.
    switch (q) {
    case 1: return i == 2 || i == 3;
    case 2: return i == 1 || i == 2;
    case 3: return i == 0 || i == 1;
    default: return i == 0 || i == 3;
    }
}

void BoxSound::onStart() {
    hits_.reserve(8);
    if (dir <= 0)
        Log::warningOnce("BoxSound.dir:" + std::to_string(serial()),
                         "BoxSound on '" + kestrune::engine::StateDump::pathOf(gameObject()) + "': dir is " +
                             std::to_string(dir) + "; it must be above 0, so the box makes no scrape");
    if (lineCastPositions.size() < 4)
        Log::warningOnce("BoxSound.points:" + std::to_string(serial()),
                         "BoxSound on '" + kestrune::engine::StateDump::pathOf(gameObject()) + "': it has " +
                             std::to_string(lineCastPositions.size()) +
                             " cast points of 4; the missing ones count as empty");
}

bool BoxSound::LineCastSound() {
    // dir divides the cast length below, so 0 must not get there.
    if (dir <= 0) return false;
    const int q = quarter(transform().eulerAngles().z);
    const Vector2 centre(transform().position());
    bool ground = false;
    const size_t n = lineCastPositions.size() < 4 ? lineCastPositions.size() : 4;
    for (size_t i = 0; i < n; ++i) {
        const kestrune::engine::Transform* p = lineCastPositions[i].get();
        if (!p) continue;
        const Vector2 start(p->position());
        // The cast runs from the corner toward the centre and covers 1/dir of the way: with dir 2,
        // a corner at x 0 and a centre at x 1 end it at 0.5.
        const Vector2 end = start + (centre - start) / dir;
        hits_.clear();
        Physics2D::LinecastAll(world(), start, end, mask, hits_);
        for (const auto& hit : hits_) {
            const kestrune::engine::Object* o = hit.gameObject();
            // Other boxes do not count as ground; the first remaining hit settles this corner.
            if (!o || o->compareTag(kBoxTag)) continue;
            ground = true;
            // A hit at any corner counts as ground, but only the ground side moves the tracked
            // point, and the later of its two corners wins. With hits elsewhere alone the point
            // stays put and the distance is 0.
            if (groundSide(q, static_cast<int>(i))) curentPosition = hit.point;
            break;
        }
    }
    if (!ground) {
        // Contact has to show movement on two steps again. lastX_ is kept, so the first step after
        // landing may measure a large jump, which this filters out.
        frame = false;
        return false;
    }
    ditancePos = haveLast_ ? std::fabs(curentPosition.x - lastX_) : 0;
    lastX_ = curentPosition.x;
    haveLast_ = true;
    const bool moved = ditancePos > 0.02f;
    // Two steps in a row must each pass 0.02: 0.03 and 0.03 give false, then true.
    const bool moving = moved && frame;
    frame = moved;
    return moving;
}

void BoxSound::ResetValue() {
    if (!soundFrame) return;
    Camera_Zoom* hub = Camera_Zoom::For(*this);
    MoveSound = false;
    // One knock per stop. If the box moves again within 0.1 s, FixedUpdateMeSub clears stopFrame
    // and stopTime but keeps change, so the scrape goes on without its opening sound.
    if (!stopFrame) {
        if (hub) hub->Play(world().random().RangeInclusive(24, 26));
        stopFrame = true;
    }
    stopTime += time().deltaTime();
    if (stopTime > 0.1f) {
        if (hub)
            for (int s = 20; s <= 23; ++s) hub->Stop(s);
        soundFrame = stopFrame = false;
        change = 0;
        soundTime = stopTime = 0;
    }
}

void BoxSound::FixedUpdateMeSub() {
    if (!LineCastSound()) {
        ResetValue();
        return;
    }
    Camera_Zoom* hub = Camera_Zoom::For(*this);
    MoveSound = true;
    stopFrame = false;
    stopTime = 0;
    soundTime += time().deltaTime();
    auto play = [&](int n) {
        if (hub) hub->Play(n);
    };
    // Sound 22 opens, 20 follows on the next moving step, then 21 and 20 alternate about every 3.8
    // s. soundTime grows only on moving steps, so short pauses do not count.
    switch (change) {
    case 0:
        play(22);
        change = 1;
        break;
    case 1:
        play(20);
        soundTime = 0;
        change = 2;
        break;
    case 2:
        if (soundTime >= 3.8f) {
            play(21);
            soundTime = 0;
            change = 3;
        }
        break;
    default:
        if (soundTime >= 3.8f) change = 1;
        break;
    }
    soundFrame = true;
}

void BoxSound::zone(bool inside) {
    for (auto& e : soundEdges)
        if (BoxSoundEdge* edge = e.get()) edge->FreezSounds = SoundFrame;
    SoundFrame = inside;
}

void BoxSound::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag(kZoneTag)) zone(true);
}

void BoxSound::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag(kZoneTag)) zone(false);
}

KESTRUNE_COMPONENT(BoxSound, t) {
    KESTRUNE_FIELD(t, lineCastPositions);
    KESTRUNE_FIELD(t, mask);
    KESTRUNE_FIELD(t, dir);
    KESTRUNE_FIELD(t, MoveSound);
    KESTRUNE_FIELD(t, frame);
    KESTRUNE_FIELD(t, soundFrame);
    KESTRUNE_FIELD(t, stopFrame);
    KESTRUNE_FIELD(t, change);
    KESTRUNE_FIELD(t, soundTime);
    KESTRUNE_FIELD(t, stopTime);
    KESTRUNE_FIELD(t, curentPosition);
    KESTRUNE_FIELD(t, ditancePos);
    KESTRUNE_FIELD(t, soundEdges);
    KESTRUNE_FIELD(t, SoundFrame);
    t.method("FixedUpdateMeSub", &BoxSound::FixedUpdateMeSub);
    t.method("ResetValue", &BoxSound::ResetValue);
}

} // namespace Kestrune_456
