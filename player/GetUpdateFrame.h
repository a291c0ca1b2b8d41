#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class ObjectWightSpeed;

// Steps a pushable object's record each rendered frame, for objects the step driver does not hold.
class GetUpdateFrame : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<ObjectWightSpeed> objectWightSpeed_;

    void onFrame() override;
};

} // namespace Kestrune_456
