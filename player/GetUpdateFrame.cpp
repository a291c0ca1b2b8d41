/*
 * Calls FixedUpdateMe on the referenced record once per onFrame, and does nothing while the
 * reference is empty.
 */
#include "player/GetUpdateFrame.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/ObjectWightSpeed.h"

namespace Kestrune_456 {

void GetUpdateFrame::onFrame() {
    if (auto* record = objectWightSpeed_.get()) record->FixedUpdateMe();
}

KESTRUNE_COMPONENT(GetUpdateFrame, t) { t.field("objectWightSpeed_", &GetUpdateFrame::objectWightSpeed_); }

} // namespace Kestrune_456
