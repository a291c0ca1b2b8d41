#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class LEVAL_CHACK_Points;
class RIP;

// The boy's check-point sensor: keeps the furthest check point passed and the last main-level
// one, with their positions, and hands them to the death controller for the respawn.
class InDarkTrigger : public kestrune::engine::Component {
public:
    bool itsNewGame = false;
    int _level = 0;
    int _mainLevel = 0;
    kestrune::engine::Vector2 _childLevel;
    kestrune::engine::Vector2 _parantLevel;
    kestrune::engine::Ref<RIP> _Rip;
    int ClipNumber = 0;
    kestrune::engine::Ref<LEVAL_CHACK_Points> chack_Points;

    void ReStartChackPoints();
    void ResetLevel() {}

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    LEVAL_CHACK_Points* pointOf(kestrune::engine::Collider2D& other) const;
};

} // namespace Kestrune_456
