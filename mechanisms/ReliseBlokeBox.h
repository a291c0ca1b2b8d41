#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Camera_Zoom;
class Gear_And_Switch;

// A lever that frees a blocked box: the box stays blocked until the lever is on, which frees it and
// puts the lever out of use.
class ReliseBlokeBox : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Object> object_; // holds the box's ObjectWightSpeed
    kestrune::engine::Ref<Gear_And_Switch> switch_;          // the lever on this object
    bool work = false;
    kestrune::engine::Ref<Camera_Zoom> sounds;

    void ResetValue();

    void onStart() override;
    void onFrame() override;

private:
    void firstEnable();
    void setBlocked(bool blocked);
    bool ready_ = false;
    bool boxLinked_ = false;
};

} // namespace Kestrune_456
