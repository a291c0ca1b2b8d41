#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class Camera_Zoom;

// A stone door that slides down a second after it is triggered, gathering speed, to its floor height.
class SlidDoor : public kestrune::engine::Component {
public:
    bool triggerDrops = false; // written by the stone-door set piece
    bool dropSlide = false;
    float dropTimer = 0.0f;
    float speedTimer = 0.0f; // the door's local height while it falls
    float gravityDrop = 0.0f;
    kestrune::engine::Vector3 oldPosition{}; // local
    // Level data of the one door: its local x while sliding and the height it stops at.
    float SlideX = 59.26f;
    float FloorHeight = 4.83f;
    kestrune::engine::Ref<Camera_Zoom> sounds;

    void ResetValue();

    void onStart() override;
    void onFrame() override;

    bool landed() const { return landed_; }

private:
    void firstEnable();
    bool ready_ = false;
    bool landed_ = false;
};

} // namespace Kestrune_456
