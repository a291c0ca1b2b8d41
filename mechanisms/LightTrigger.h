#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class JustSwitch;
class RIP;

// Steps its switch stone while the boy lives, and holds back a check point met in its zone until
// the stone of its first child is pressed again.
class LightTrigger : public kestrune::engine::Component, public FixedStepped {
public:
    kestrune::engine::Ref<JustSwitch> _justSwitch;
    bool LevelTrigger = false;
    kestrune::engine::Ref<RIP> rip_;

    void FixedUpdateMe() override;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    bool ready_ = false;
};

} // namespace Kestrune_456
