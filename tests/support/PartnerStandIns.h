#pragma once
#include <typeindex>

#include "engine/core/Component.h"

namespace kestrune::test {

// Stand-ins for classes of other subsystems that the movers, doors and lifts reach by their registered
// class name. Each carries only the fields those callers write or read, under the same names; a real
// class that lands replaces its stand-in here.

class Tiny_Bugs : public engine::Component { // the fly swarm a drawbridge pushes
public:
    bool Push = false;
};

class BIgVehicle : public engine::Component { // the big vehicle pouring sand stops
public:
    int stopped = 0;
    void StopAll() { ++stopped; }
};

class TriggerForRoller : public engine::Component { // a roller whose dust a drop zone starts
public:
    int dustOn = 0;
    void ParticleOparetor(float on) { dustOn += on != 0.0f ? 1 : 0; }
};

// Whether a registered class is one of the stand-ins above: they stand for partners that are not
// built, so the pending list keeps their rows.
bool isStandIn(std::type_index type);

} // namespace kestrune::test
