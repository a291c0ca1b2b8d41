#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Gear_And_Switch;

// A two-point lift driven by levers: a lever's up end sends it to its upper stop, its down end back to
// the start. It speeds up smoothly each trip and hears no lever until it has arrived.
class Elevetor : public kestrune::engine::Component {
public:
    float Speed = 0.25f;
    float SmoothSatrt = 0.01f;
    kestrune::engine::Vector2 setPosition{}; // offset of the upper stop
    std::vector<kestrune::engine::Ref<Gear_And_Switch>> Switches;
    bool reset = false;

    bool moveUp = false;
    bool moveDown = false;
    bool controleFreez = true; // at its target
    kestrune::engine::Vector2 oldPosition{};
    kestrune::engine::Vector2 newPosition{};
    float percentBetweenWaypoints = 0.0f; // the step length per physics step

    void onCreate() override;
    void onPhysicsStep() override;
};

} // namespace Kestrune_456
