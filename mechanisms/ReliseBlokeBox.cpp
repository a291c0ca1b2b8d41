/*
 * Blocks a box through a field on its linked record and unblocks it when the lever's ON_OFF is
 * seen set. The frame check runs until work is raised; ResetValue lowers work, revives the lever
 * and blocks the box again.
 */
#include "mechanisms/ReliseBlokeBox.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/Camera_Zoom.h"
#include "engine/scene/PeerLink.h"
#include "frame/PendingPeers.h"
#include "mechanisms/Gear_And_Switch.h"

namespace Kestrune_456 {

using kestrune::engine::PeerLink;

using kestrune::engine::Log;

void ReliseBlokeBox::onStart() { firstEnable(); }

void ReliseBlokeBox::firstEnable() {
    if (ready_) return;
    ready_ = true;
    sounds = world().findFirst<Camera_Zoom>();
    if (!switch_) switch_ = gameObject().getComponent<Gear_And_Switch>();
    const std::string me = "ReliseBlokeBox on '" + gameObject().name() + "': ";
    if (!switch_) Log::warning(me + "no lever in switch_; please add one. The box is never freed");
    // Looked up once: without the record, setBlocked does nothing for the life of the component,
    // though the lever and its sounds still work.
    boxLinked_ = PeerLink::find(object_.get(), PendingPeers::StellBlock_of_ObjectWightSpeed) != nullptr;
    if (!boxLinked_) Log::warning(me + "object_ holds no ObjectWightSpeed; please add the box's record");
    // Has to follow the lookup, since setBlocked depends on boxLinked_.
    setBlocked(true);
}

void ReliseBlokeBox::setBlocked(bool blocked) {
    if (boxLinked_) PeerLink::setField(object_.get(), PendingPeers::StellBlock_of_ObjectWightSpeed, blocked);
}

void ReliseBlokeBox::onFrame() {
    firstEnable();
    Gear_And_Switch* lever = switch_.get();
    // Work lets the release happen once per reset; turning the lever off later does not block the
    // box again.
    if (work || !lever || !lever->ON_OFF) return;
    work = true;
    lever->BlockGear = true; // the lever goes dead once it has freed the box
    setBlocked(false);
    if (Camera_Zoom* hub = sounds.get()) {
        hub->DelyPlay(249, 0.5f);
        hub->DelyPlay(250, 0.5f);
    }
}

void ReliseBlokeBox::ResetValue() {
    // A reset may come before the first frame, and the lever and box link are needed below.
    firstEnable();
    work = false;
    if (Gear_And_Switch* lever = switch_.get()) lever->BlockGear = false;
    setBlocked(true);
}

KESTRUNE_COMPONENT(ReliseBlokeBox, t) {
    KESTRUNE_FIELD(t, object_);
    KESTRUNE_FIELD(t, switch_);
    KESTRUNE_FIELD(t, work);
    t.method("ResetValue", &ReliseBlokeBox::ResetValue);
}

} // namespace Kestrune_456
