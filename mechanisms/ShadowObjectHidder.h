#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "mechanisms/ShadowObjectHidderAcsses.h"

namespace Kestrune_456 {

// Fades a group of shadow sprites out while the boy's sensor is in its zone (or on request).
class ShadowObjectHidder : public kestrune::engine::Component {
public:
    bool AccesByScrit = false;
    std::vector<kestrune::engine::Ref<ShadowObjectHidderAcsses>> AcssesShadows;
    float RenderValue = 1.0f;
    bool trigger = false;
    bool Block = false;
    bool Hold = false;

    void ShadowHidder(bool light) { trigger = light; }

    // What the zone's trigger hooks do with the other collider's object.
    void ZoneEnter(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    void onStart() override;
    void onFrame() override;
};

} // namespace Kestrune_456
