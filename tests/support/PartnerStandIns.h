#pragma once
#include <typeindex>

#include "engine/core/Component.h"

namespace kestrune::test {

// Stand-ins for classes of other subsystems that the movers, doors and lifts reach by their registered
// class name. Each carries only the fields those callers write or read, under the same names; a real
// class that lands replaces its stand-in here.

class StickOnHand : public engine::Component { // the glowing stick the Queen takes and throws
public:
    float OuterBritnuss = 0;
    bool SmoothResetOuterBritnuss = false;
    int handOver = 0;      // GetHandSomeObjects calls, with the last angle
    float handAngle = 0;
    int invisible = 0;     // InvisibaleTime calls
    int flights = 0;       // ResetPerant calls
    int disabled = 0;      // DesableScript calls
    void GetHandSomeObjects(float angle) { ++handOver; handAngle = angle; }
    void InvisibaleTime() { ++invisible; }
    void ResetPerant() { ++flights; }
    void DesableScript(int) { ++disabled; }
};

class InStickFlashEffect : public engine::Component { // the stick's charge flash the Queen steps
public:
    bool StartEffect = false;
    int steps = 0;     // UpdateMe calls
    int stopAfter = 3; // UpdateMe calls after which the effect ends
    int resets = 0;
    void UpdateMe() {
        if (++steps >= stopAfter) StartEffect = false;
    }
    void ScripReset() { ++resets; }
};

class TorchFlipHandIK : public engine::Component { // the boy's arm rig the finale tells
public:
    bool GetNewHand = false;
    bool BlockAll = false;
    bool HandGiveLayerByLayer = false;
};

// Whether a registered class is one of the stand-ins above: they stand for partners that are not
// built, so the pending list keeps their rows.
bool isStandIn(std::type_index type);

} // namespace kestrune::test
