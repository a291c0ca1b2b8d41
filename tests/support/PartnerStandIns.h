#pragma once
#include <typeindex>

#include "engine/core/Component.h"

namespace kestrune::test {

// Stand-ins for classes of other subsystems that the movers, doors and lifts reach by their registered
// class name. Each carries only the fields those callers write or read, under the same names; a real
// class that lands replaces its stand-in here.

class TriggerForDorpPlatform : public engine::Component { // the drop trigger whose last shadow a lift sets
public:
    bool LastShadow = false;
};

class SpriteLayerTrigger : public engine::Component { // the layer trigger of a smart-move trap
public:
    bool dummy = false;
};

class ArrowsContoler : public engine::Component { // the arrow rows a smart-move trap holds
public:
    bool dont = false;
};

// Whether a registered class is one of the stand-ins above: they stand for partners that are not
// built, so the pending list keeps their rows.
bool isStandIn(std::type_index type);

} // namespace kestrune::test
