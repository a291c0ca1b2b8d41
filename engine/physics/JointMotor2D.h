#pragma once
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldList.h"

namespace kestrune::engine {

// A hinge motor: target speed in degrees per second, limited by the torque it may use.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    static void reflect(FieldList<JointMotor2D>& f) {
        f.field("motorSpeed", &JointMotor2D::motorSpeed);
        f.field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    }
};

} // namespace kestrune::engine
