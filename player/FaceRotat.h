#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// The face's sideways glance: while RotatFace is set the face moves out and back in phases of
// 3 to 6 seconds; without it the face eases home.
class FaceRotat : public kestrune::engine::Component {
public:
    bool RotatFace = false;
    float Speed = 5;
    float getMoves = 0;
    float moves = 0;
    int faceTimes = 0;
    int divaids = 1;
    float timerx = 0;

    void onAfterFrame() override;
};

} // namespace Kestrune_456
