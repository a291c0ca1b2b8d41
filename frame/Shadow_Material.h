#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "frame/MechanismRef.h"

namespace Kestrune_456 {

// The step driver: one slot per mechanism class, so at most one mechanism of each class runs at a time.
// While RunShadowScript is set it steps the filled slots 1-26 each physics step, in slot order,
// and slots 27-30 after every frame update. Activation fields fill and clear the slots.
class Shadow_Material : public kestrune::engine::Component {
public:
    enum class Slot : int {
        Tiny_Bugs,
        RotatDropPlatform,
        TriggerForArrows,
        LightTrigger,
        ClimbWallSwitch,
        SwiftPlatformWithGearSwitch,
        Gear_And_Switch,
        GearRotat,
        DropWoodToKill,
        SwingKiller,
        ObjectWightSpeed,
        BridgBarule,
        SwitchBridge,
        FlyAndSlidePlatform,
        ArrowsContoler,
        GrundTriggerSwitch,
        RotatingWheels,
        LineRenderRope,
        TriggerForScriptRun,
        MovingClimbBox,
        DropBoxTriggerDoor,
        FollowPaths,
        Scorpian,
        ScorpianHand,
        ScorpionShaduls,
        DropDoor,
        WightDoor,
        AsxePlatform,
        DubbleAsxePlatform,
        SlidePlatform
    };
    static constexpr std::size_t SlotCount = 30;
    // Slots from this index on are stepped after the frame updates.
    static constexpr std::size_t FirstLateSlot = 26;

    struct SlotInfo {
        const char* referenceField;
        const char* flagField;
        const char* className;
        MechanismRef Shadow_Material::*reference;
        bool Shadow_Material::*flag;
        bool late;
    };
    static const std::array<SlotInfo, SlotCount>& slots();
    static const SlotInfo& info(Slot slot) { return slots()[static_cast<std::size_t>(slot)]; }
    // The slot that steps the named mechanism class, or nullptr.
    static const SlotInfo* slotForClass(std::string_view className);

    bool RunShadowScript = false;
    // The material the level's shadow walls share.
    kestrune::engine::Ref<kestrune::engine::Material> InShadowsMat;

    MechanismRef tiny_Bugs_;
    bool tinyBug = false;
    MechanismRef rotatDropPlatform_;
    bool rotatDropPlatform_Bool = false;
    MechanismRef triggerForArrows_;
    bool triggerForArrows_Bool = false;
    MechanismRef lightTrigger_;
    bool lightTrigger_Bool = false;
    MechanismRef climbWallSwitch_;
    bool climbWallSwitch_Bool = false;
    MechanismRef SwiftPlatformWithGearSwitch_;
    bool SwiftPlatformWithGearSwitch_Bool = false;
    MechanismRef gear_And_Switch_;
    bool gear_And_Switch_Bool = false;
    MechanismRef gearRotat_;
    bool gearRotat_Bool = false;
    MechanismRef dropWoodToKill_;
    bool dropWoodToKill_Bool = false;
    MechanismRef swingKiller_;
    bool swingKiller_Bool = false;
    MechanismRef objectWightSpeed_;
    bool objectWightSpeed_Bool = false;
    MechanismRef bridgBarule_;
    bool bridgBarule_Bool = false;
    MechanismRef switchBridge_;
    bool switchBridge_Bool = false;
    MechanismRef flyAndSlidePlatform_;
    bool flyAndSlidePlatform_Bool = false;
    MechanismRef arrowsContoler_;
    bool arrowsContoler_Bool = false;
    MechanismRef grundTriggerSwitch_;
    bool grundTriggerSwitch_Bool = false;
    MechanismRef rotatingWheels_;
    bool rotatingWheels_Bool = false;
    MechanismRef lineRenderRope_;
    bool lineRenderRope_Bool = false;
    MechanismRef triggerForScriptRun_;
    bool triggerForScriptRun_Bool = false;
    MechanismRef movingClimbBox_;
    bool movingClimbBox_Bool = false;
    MechanismRef dropBoxTriggerDoor_;
    bool dropBoxTriggerDoor_Bool = false;
    MechanismRef followPaths_;
    bool followPaths_Bool = false;
    MechanismRef scorpian_;
    bool scorpian_Bool = false;
    MechanismRef scorpianHand_;
    bool scorpianHand_Bool = false;
    MechanismRef scorpionShaduls_;
    bool scorpionShaduls_Bool = false;
    MechanismRef dropDoor_;
    bool dropDoor_Bool = false;
    MechanismRef wightDoor_;
    bool wightDoor_Bool = false;
    MechanismRef asxePlatform_;
    bool asxePlatform_Bool = false;
    MechanismRef dubbleAsxePlatform_;
    bool dubbleAsxePlatform_Bool = false;
    MechanismRef slidePlatform_;
    bool slidePlatform_Bool = false;

    // Writes a mechanism into its slot (replacing what the slot held). A component that is not
    // a stepped mechanism leaves the slot empty. Returns whether the slot is now filled.
    bool SetSlot(Slot slot, kestrune::engine::Component* mechanism);
    void ClearSlot(Slot slot);
    bool SlotFilled(Slot slot) const;
    // The mechanism the slot holds, empty when the flag is clear or the mechanism is gone.
    FixedStepped* SlotMechanism(Slot slot) const;

    // Empties every slot, the fly swarm's included.
    void ResetAllComponant();

    void onPhysicsStep() override;
    void onAfterFrame() override;

private:
    void stepRange(std::size_t first, std::size_t end);
};

} // namespace Kestrune_456
