#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class IkMenagemant;

// The two-hand reach sensor: while a reach zone ("Two Ik Cehck") or a climb grip ("Climb Yallow")
// stays in it, the aiming may reach for that zone's object with both hands.
class Head_Arme : public kestrune::engine::Component {
public:
    kestrune::engine::Vector2 TUVEEN_Pos;
    kestrune::engine::Ref<IkMenagemant> ikMenagemant_;

    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    IkMenagemant* aiming() const;
};

} // namespace Kestrune_456
