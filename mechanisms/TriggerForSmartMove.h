#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

// The boy walking in arms a trap: the layer trigger gets the death controller, doThings is set (its
// mover then travels), and while it stays set the two seal boxes are shut and the arrow rows held.
class TriggerForSmartMove : public kestrune::engine::Component {
public:
    bool doThings = false;
    kestrune::engine::Ref<kestrune::engine::Object> layerTrigger;    // holds a SpriteLayerTrigger
    kestrune::engine::Ref<kestrune::engine::Collider2D> SeelBox_1;
    kestrune::engine::Ref<kestrune::engine::Collider2D> SeelBox_2;
    kestrune::engine::Ref<kestrune::engine::Object> arrowsContoler_; // holds an ArrowsContoler
    bool frame = false; // doThings as last seen

    void ZoneEnter(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onStart() override;
    void onFrame() override;

private:
    void firstEnable();
    bool ready_ = false;
    bool layerLinked_ = false;
    bool arrowsLinked_ = false;
};

} // namespace Kestrune_456
