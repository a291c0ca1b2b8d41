/*
 * Turns trigger and collision callbacks into one on/off contact state and passes it to the wheel's
 * record. The four callbacks share touch, which filters by layer, remembers the state in oneFrame
 * and writes the field that wheelPos selects through PeerLink.
 */
#include "frame/SoundTrigger.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"

using kestrune::engine::Object;

namespace Kestrune_456 {

void SoundTrigger::touch(const Object& other, bool on) {
    if (other.layer() != kWallLayer) return;
    // Further enters during a contact write nothing, so a trigger and a collision with the same
    // ground give one write. Exits are not filtered this way: each one on the wall layer writes
    // false.
    if (on && oneFrame) return;
    oneFrame = on;
    Object* record = objectWightSpeed_.get();
    // The parent is looked up at each write and not stored, so a sensor moved under another parent
    // reports to the new one.
    if (!record && transform().parent()) record = &transform().parent()->gameObject();
    kestrune::engine::PeerLink::setField(record,
                                         wheelPos == 1 ? PendingPeers::LeftWheelInGraund_of_ObjectWightSpeed
                                                       : PendingPeers::RightWheelInGraund_of_ObjectWightSpeed,
                                         on);
}

void SoundTrigger::onTriggerEnter(kestrune::engine::Collider2D& other) { touch(other.gameObject(), true); }
void SoundTrigger::onTriggerExit(kestrune::engine::Collider2D& other) { touch(other.gameObject(), false); }
void SoundTrigger::onCollisionEnter(const kestrune::engine::Collision2D& c) { touch(c.gameObject(), true); }
void SoundTrigger::onCollisionExit(const kestrune::engine::Collision2D& c) { touch(c.gameObject(), false); }

KESTRUNE_COMPONENT(SoundTrigger, t) {
    KESTRUNE_FIELD(t, wheelPos);
    KESTRUNE_FIELD(t, objectWightSpeed_);
    KESTRUNE_FIELD(t, oneFrame);
}

} // namespace Kestrune_456
