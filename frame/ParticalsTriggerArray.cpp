/*
 * Switches a list of particle systems and one dust effect between running and paused as the sensor
 * enters and leaves. ParticlePlay is the state both directions share: zoneEnter acts while it is
 * false and zoneExit while it is true, so the two take turns.
 */
#include "frame/ParticalsTriggerArray.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/DustEffect.h"

using kestrune::engine::Object;
using kestrune::engine::ParticleSystem;

namespace Kestrune_456 {

namespace {
// Compared character for character with the object's tag, so this spelling has to match the one
// the objects carry.
constexpr const char* kSensorTag = "PalyerTrigger";
} // namespace

void ParticalsTriggerArray::zoneEnter(const Object& other) {
    // A second entry before an exit returns here, so play is not called again on systems already
    // running.
    if (ParticlePlay || other.tag() != kSensorTag) return;
    for (auto& p : particles)
        if (ParticleSystem* s = p.get()) s->play(true);
    if (DustEffect* d = dustEffect_1.get()) d->Plays = true;
    ParticlePlay = true;
}

void ParticalsTriggerArray::zoneExit(const Object& other) {
    if (!ParticlePlay || other.tag() != kSensorTag) return;
    // Pausing keeps the live particles, unlike a stop and clear, so the next entry has them to
    // continue from.
    for (auto& p : particles)
        if (ParticleSystem* s = p.get()) s->pause(true);
    if (DustEffect* d = dustEffect_1.get()) d->Plays = false;
    ParticlePlay = false;
}

void ParticalsTriggerArray::onTriggerEnter(kestrune::engine::Collider2D& other) { zoneEnter(other.gameObject()); }

void ParticalsTriggerArray::onTriggerExit(kestrune::engine::Collider2D& other) { zoneExit(other.gameObject()); }

KESTRUNE_COMPONENT(ParticalsTriggerArray, t) {
    KESTRUNE_FIELD(t, particles);
    KESTRUNE_FIELD(t, dustEffect_1);
    KESTRUNE_FIELD(t, dustEffect_2);
}

} // namespace Kestrune_456
