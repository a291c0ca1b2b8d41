#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class BoxCollider2D;
}

namespace Kestrune_456 {

// A box that a marker (tagged "Nothing") lets through: its collider is a trigger while the marker
// overlaps it, and solid again when the marker leaves.
class TriggerLightBoxCollider : public kestrune::engine::Component {
public:
    static constexpr const char* kMarkerTag = "Nothing";
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> boxCollider;

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void setTrigger(const kestrune::engine::Collider2D& other, bool on);
};

} // namespace Kestrune_456
