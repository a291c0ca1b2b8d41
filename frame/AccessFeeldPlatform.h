#pragma once
#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "frame/MechanismRef.h"
#include "frame/Shadow_Material.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

// Activation field of a level part: while the driver's activation trigger (a collider tagged
// "TIRGGER OTHER SCRIPT") is inside its zone, the part's listed mechanisms stand in the driver's
// slots. Entering writes them (the last field entered wins a slot); leaving clears them.
class AccessFeeldPlatform : public kestrune::engine::Component {
public:
    static constexpr const char* TriggerTag = "TIRGGER OTHER SCRIPT";

    struct Kind {
        Shadow_Material::Slot slot;
        const char* referenceField;
        const char* flagField;
        MechanismRef AccessFeeldPlatform::*reference;
        bool AccessFeeldPlatform::*flag;
    };
    static constexpr std::size_t KindCount = 29;
    // The kinds in the order they are written into the driver.
    static const std::array<Kind, KindCount>& kinds();

    kestrune::engine::Ref<Shadow_Material> Shadow_Material_;

    MechanismRef dropDoor_;
    bool dropDoor_Bool = false;
    MechanismRef wightDoor_;
    bool wightDoor_Bool = false;
    MechanismRef scorpionShaduls_;
    bool scorpionShaduls_Bool = false;
    MechanismRef scorpianHand_;
    bool scorpianHand_Bool = false;
    MechanismRef scorpian_;
    bool scorpian_Bool = false;
    MechanismRef followPaths_;
    bool followPaths_Bool = false;
    MechanismRef dropBoxTriggerDoor_;
    bool dropBoxTriggerDoor_Bool = false;
    MechanismRef movingClimbBox_;
    bool movingClimbBox_Bool = false;
    MechanismRef triggerForScriptRun_;
    bool triggerForScriptRun_Bool = false;
    MechanismRef lineRenderRope_;
    bool lineRenderRope_Bool = false;
    MechanismRef rotatingWheels_;
    bool rotatingWheels_Bool = false;
    MechanismRef grundTriggerSwitch_;
    bool grundTriggerSwitch_Bool = false;
    MechanismRef arrowsContoler_;
    bool arrowsContoler_Bool = false;
    MechanismRef flyAndSlidePlatform_;
    bool flyAndSlidePlatform_Bool = false;
    MechanismRef switchBridge_;
    bool switchBridge_Bool = false;
    MechanismRef bridgBarule_;
    bool bridgBarule_Bool = false;
    MechanismRef objectWightSpeed_;
    bool objectWightSpeed_Bool = false;
    MechanismRef swingKiller_;
    bool SwingKiller_Bool = false;
    MechanismRef dropWoodToKill_;
    bool dropWoodToKill_Bool = false;
    MechanismRef gearRotat_;
    bool gearRotat_Bool = false;
    MechanismRef gear_And_Switch_;
    bool gear_And_Switch_Bool = false;
    MechanismRef SwiftPlatformWithGearSwitch_;
    bool SwiftPlatformWithGearSwitch_Bool = false;
    MechanismRef dubbleAsxePlatform_;
    bool dubbleAsxePlatform_Bool = false;
    MechanismRef climbWallSwitch_;
    bool climbWallSwitch_Bool = false;
    MechanismRef lightTrigger_;
    bool lightTrigger_Bool = false;
    MechanismRef triggerForArrows_;
    bool triggerForArrows_Bool = false;
    MechanismRef slidePlatform_;
    bool slidePlatform_Bool = false;
    MechanismRef asxePlatform_;
    bool asxePlatform_Bool = false;
    MechanismRef rotatDropPlatform_;
    bool rotatDropPlatform_Bool = false;
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> Rigidbody2D_;
    bool Rigidbody2D_Bool = false;

    // What the trigger hooks do with the other collider's object.
    void ActivationEnter(kestrune::engine::Object& other);
    void ActivationExit(kestrune::engine::Object& other);

    void onStart() override;
    void onDisable() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    Shadow_Material* driver();
    bool listed(const Kind& kind) const;
    bool checkedKinds_ = false;
};

} // namespace Kestrune_456
