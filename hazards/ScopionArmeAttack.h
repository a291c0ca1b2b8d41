#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class Scorpian;

// The sting arm's reach: while the boy's sensor stays in it (and the scorpion is not hunting),
// the sting reaches for him.
class ScopionArmeAttack : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Scorpian> _scorpian;

    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
