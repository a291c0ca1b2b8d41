/*
 * Forwards a component's requests to its object and that object's world. object_ stays null until
 * Object::attach sets it, so a component's constructor must not call these methods.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrune::engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return object_->world().time(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A component being destroyed only records the flag; the world is not told.
    if (destroying_) return;
    if (enabled) world().enableComponent(*this);
    else world().disableComponent(*this);
}

SequenceId Component::startSequence(Sequence sequence) {
    // enabled_ is not tested, so a disabled component on an active object may start one. A refused
    // sequence never runs and yields 0.
    if (!object_->activeInHierarchy() || destroying_) {
        Log::warning("a timed sequence cannot start on the inactive object '" + object_->name() + "'");
        return 0;
    }
    return world().sequences().start(*this, *object_, std::move(sequence));
}

void Component::stopSequence(SequenceId id) { world().sequences().stop(id); }
void Component::stopAllSequences() { world().sequences().stopOwner(*this); }

} // namespace kestrune::engine
