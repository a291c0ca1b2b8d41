#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class FinalBattle;
class Play_Boy;

// A zone on the last path: the boy is walked past it automatically, and once he has passed it the
// player's input steers the Queen.
class Sunset : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<FinalBattle> finalBattle_;
    kestrune::engine::Ref<kestrune::engine::Object> TriggerForDrop; // carries TriggerForDropDole
    bool Stop = false;
    kestrune::engine::Ref<Play_Boy> boy;
    float Distance = 0;
    int changer = 0;

    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    kestrune::engine::Sequence lastAutoMove(Play_Boy* b);
};

} // namespace Kestrune_456
