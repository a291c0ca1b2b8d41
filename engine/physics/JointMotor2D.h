#pragma once
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// A hinge motor: target speed in degrees per second, limited by the torque it may use.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    static void reflect(FieldList<JointMotor2D>& f) {
        KESTRUNE_FIELD(f, motorSpeed);
        KESTRUNE_FIELD(f, maxMotorTorque);
    }
};

} // namespace kestrune::engine
