#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class EdgeCollider2D;
}

namespace Kestrune_456 {

// A zone at a barrel bridge's end: while a rope end is in it, the bridge's edge collider closes
// the gap, and the bridge stops counting as climbed.
class BlockLift : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::EdgeCollider2D> BeraleEdges;
    // The object of the barrel bridge (its BridgBarule is reached by name).
    kestrune::engine::Ref<kestrune::engine::Object> bridgBarule_;

    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void warnMissing(const char* what);
};

} // namespace Kestrune_456
