#include "frame/Shadow_Material.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/MechanismRefCodec.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

namespace {
const std::array<Shadow_Material::SlotInfo, Shadow_Material::SlotCount> kSlots{{
    {"tiny_Bugs_", "tinyBug", "Tiny_Bugs", &Shadow_Material::tiny_Bugs_, &Shadow_Material::tinyBug, false},
    {"rotatDropPlatform_", "rotatDropPlatform_Bool", "RotatDropPlatform", &Shadow_Material::rotatDropPlatform_, &Shadow_Material::rotatDropPlatform_Bool, false},
    {"triggerForArrows_", "triggerForArrows_Bool", "TriggerForArrows", &Shadow_Material::triggerForArrows_, &Shadow_Material::triggerForArrows_Bool, false},
    {"lightTrigger_", "lightTrigger_Bool", "LightTrigger", &Shadow_Material::lightTrigger_, &Shadow_Material::lightTrigger_Bool, false},
    {"climbWallSwitch_", "climbWallSwitch_Bool", "ClimbWallSwitch", &Shadow_Material::climbWallSwitch_, &Shadow_Material::climbWallSwitch_Bool, false},
    {"SwiftPlatformWithGearSwitch_", "SwiftPlatformWithGearSwitch_Bool", "SwiftPlatformWithGearSwitch", &Shadow_Material::SwiftPlatformWithGearSwitch_, &Shadow_Material::SwiftPlatformWithGearSwitch_Bool, false},
    {"gear_And_Switch_", "gear_And_Switch_Bool", "Gear_And_Switch", &Shadow_Material::gear_And_Switch_, &Shadow_Material::gear_And_Switch_Bool, false},
    {"gearRotat_", "gearRotat_Bool", "GearRotat", &Shadow_Material::gearRotat_, &Shadow_Material::gearRotat_Bool, false},
    {"dropWoodToKill_", "dropWoodToKill_Bool", "DropWoodToKill", &Shadow_Material::dropWoodToKill_, &Shadow_Material::dropWoodToKill_Bool, false},
    {"swingKiller_", "swingKiller_Bool", "SwingKiller", &Shadow_Material::swingKiller_, &Shadow_Material::swingKiller_Bool, false},
    {"objectWightSpeed_", "objectWightSpeed_Bool", "ObjectWightSpeed", &Shadow_Material::objectWightSpeed_, &Shadow_Material::objectWightSpeed_Bool, false},
    {"bridgBarule_", "bridgBarule_Bool", "BridgBarule", &Shadow_Material::bridgBarule_, &Shadow_Material::bridgBarule_Bool, false},
    {"switchBridge_", "switchBridge_Bool", "SwitchBridge", &Shadow_Material::switchBridge_, &Shadow_Material::switchBridge_Bool, false},
    {"flyAndSlidePlatform_", "flyAndSlidePlatform_Bool", "FlyAndSlidePlatform", &Shadow_Material::flyAndSlidePlatform_, &Shadow_Material::flyAndSlidePlatform_Bool, false},
    {"arrowsContoler_", "arrowsContoler_Bool", "ArrowsContoler", &Shadow_Material::arrowsContoler_, &Shadow_Material::arrowsContoler_Bool, false},
    {"grundTriggerSwitch_", "grundTriggerSwitch_Bool", "GrundTriggerSwitch", &Shadow_Material::grundTriggerSwitch_, &Shadow_Material::grundTriggerSwitch_Bool, false},
    {"rotatingWheels_", "rotatingWheels_Bool", "RotatingWheels", &Shadow_Material::rotatingWheels_, &Shadow_Material::rotatingWheels_Bool, false},
    {"lineRenderRope_", "lineRenderRope_Bool", "LineRenderRope", &Shadow_Material::lineRenderRope_, &Shadow_Material::lineRenderRope_Bool, false},
    {"triggerForScriptRun_", "triggerForScriptRun_Bool", "TriggerForScriptRun", &Shadow_Material::triggerForScriptRun_, &Shadow_Material::triggerForScriptRun_Bool, false},
    {"movingClimbBox_", "movingClimbBox_Bool", "MovingClimbBox", &Shadow_Material::movingClimbBox_, &Shadow_Material::movingClimbBox_Bool, false},
    {"dropBoxTriggerDoor_", "dropBoxTriggerDoor_Bool", "DropBoxTriggerDoor", &Shadow_Material::dropBoxTriggerDoor_, &Shadow_Material::dropBoxTriggerDoor_Bool, false},
    {"followPaths_", "followPaths_Bool", "FollowPaths", &Shadow_Material::followPaths_, &Shadow_Material::followPaths_Bool, false},
    {"scorpian_", "scorpian_Bool", "Scorpian", &Shadow_Material::scorpian_, &Shadow_Material::scorpian_Bool, false},
    {"scorpianHand_", "scorpianHand_Bool", "ScorpianHand", &Shadow_Material::scorpianHand_, &Shadow_Material::scorpianHand_Bool, false},
    {"scorpionShaduls_", "scorpionShaduls_Bool", "ScorpionShaduls", &Shadow_Material::scorpionShaduls_, &Shadow_Material::scorpionShaduls_Bool, false},
    {"dropDoor_", "dropDoor_Bool", "DropDoor", &Shadow_Material::dropDoor_, &Shadow_Material::dropDoor_Bool, false},
    {"wightDoor_", "wightDoor_Bool", "WightDoor", &Shadow_Material::wightDoor_, &Shadow_Material::wightDoor_Bool, true},
    {"asxePlatform_", "asxePlatform_Bool", "AsxePlatform", &Shadow_Material::asxePlatform_, &Shadow_Material::asxePlatform_Bool, true},
    {"dubbleAsxePlatform_", "dubbleAsxePlatform_Bool", "DubbleAsxePlatform", &Shadow_Material::dubbleAsxePlatform_, &Shadow_Material::dubbleAsxePlatform_Bool, true},
    {"slidePlatform_", "slidePlatform_Bool", "SlidePlatform", &Shadow_Material::slidePlatform_, &Shadow_Material::slidePlatform_Bool, true},
}};
} // namespace

const std::array<Shadow_Material::SlotInfo, Shadow_Material::SlotCount>& Shadow_Material::slots() { return kSlots; }

const Shadow_Material::SlotInfo* Shadow_Material::slotForClass(std::string_view className) {
    for (const auto& s : kSlots)
        if (className == s.className) return &s;
    return nullptr;
}

bool Shadow_Material::SetSlot(Slot slot, kestrune::engine::Component* mechanism) {
    const SlotInfo& s = info(slot);
    (this->*s.reference).reset(mechanism);
    this->*s.flag = static_cast<bool>(this->*s.reference);
    return this->*s.flag;
}

void Shadow_Material::ClearSlot(Slot slot) {
    const SlotInfo& s = info(slot);
    this->*s.flag = false;
    (this->*s.reference).reset();
}

bool Shadow_Material::SlotFilled(Slot slot) const { return SlotMechanism(slot) != nullptr; }

FixedStepped* Shadow_Material::SlotMechanism(Slot slot) const {
    const SlotInfo& s = info(slot);
    return this->*s.flag ? (this->*s.reference).get() : nullptr;
}

void Shadow_Material::ResetAllComponant() {
    for (const auto& s : kSlots) {
        this->*s.flag = false;
        (this->*s.reference).reset();
    }
}

void Shadow_Material::onPhysicsStep() {
    if (!RunShadowScript) return;
    stepRange(0, FirstLateSlot);
}

void Shadow_Material::onAfterFrame() {
    if (!RunShadowScript) return;
    stepRange(FirstLateSlot, SlotCount);
}

void Shadow_Material::stepRange(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const SlotInfo& s = kSlots[i];
        if (!(this->*s.flag)) continue;
        FixedStepped* m = (this->*s.reference).get();
        if (!m) {
            // The mechanism went away while registered (its level piece was destroyed): empty the
            // slot instead of stepping freed memory.
            Log::warningOnce(std::string("Shadow_Material.") + s.referenceField,
                             std::string("Shadow_Material: the mechanism in ") + s.referenceField +
                                 " is gone; slot cleared");
            this->*s.flag = false;
            (this->*s.reference).reset();
            continue;
        }
        if (i == 0) {
            const auto p = transform().position();
            m->FixedUpdateAt(p.x, p.y);
        } else {
            m->FixedUpdateMe();
        }
    }
}

KESTRUNE_COMPONENT(Shadow_Material, t) {
    KESTRUNE_FIELD(t, RunShadowScript);
    KESTRUNE_FIELD(t, tiny_Bugs_);
    KESTRUNE_FIELD(t, tinyBug);
    KESTRUNE_FIELD(t, rotatDropPlatform_);
    KESTRUNE_FIELD(t, rotatDropPlatform_Bool);
    KESTRUNE_FIELD(t, triggerForArrows_);
    KESTRUNE_FIELD(t, triggerForArrows_Bool);
    KESTRUNE_FIELD(t, lightTrigger_);
    KESTRUNE_FIELD(t, lightTrigger_Bool);
    KESTRUNE_FIELD(t, climbWallSwitch_);
    KESTRUNE_FIELD(t, climbWallSwitch_Bool);
    KESTRUNE_FIELD(t, SwiftPlatformWithGearSwitch_);
    KESTRUNE_FIELD(t, SwiftPlatformWithGearSwitch_Bool);
    KESTRUNE_FIELD(t, gear_And_Switch_);
    KESTRUNE_FIELD(t, gear_And_Switch_Bool);
    KESTRUNE_FIELD(t, gearRotat_);
    KESTRUNE_FIELD(t, gearRotat_Bool);
    KESTRUNE_FIELD(t, dropWoodToKill_);
    KESTRUNE_FIELD(t, dropWoodToKill_Bool);
    KESTRUNE_FIELD(t, swingKiller_);
    KESTRUNE_FIELD(t, swingKiller_Bool);
    KESTRUNE_FIELD(t, objectWightSpeed_);
    KESTRUNE_FIELD(t, objectWightSpeed_Bool);
    KESTRUNE_FIELD(t, bridgBarule_);
    KESTRUNE_FIELD(t, bridgBarule_Bool);
    KESTRUNE_FIELD(t, switchBridge_);
    KESTRUNE_FIELD(t, switchBridge_Bool);
    KESTRUNE_FIELD(t, flyAndSlidePlatform_);
    KESTRUNE_FIELD(t, flyAndSlidePlatform_Bool);
    KESTRUNE_FIELD(t, arrowsContoler_);
    KESTRUNE_FIELD(t, arrowsContoler_Bool);
    KESTRUNE_FIELD(t, grundTriggerSwitch_);
    KESTRUNE_FIELD(t, grundTriggerSwitch_Bool);
    KESTRUNE_FIELD(t, rotatingWheels_);
    KESTRUNE_FIELD(t, rotatingWheels_Bool);
    KESTRUNE_FIELD(t, lineRenderRope_);
    KESTRUNE_FIELD(t, lineRenderRope_Bool);
    KESTRUNE_FIELD(t, triggerForScriptRun_);
    KESTRUNE_FIELD(t, triggerForScriptRun_Bool);
    KESTRUNE_FIELD(t, movingClimbBox_);
    KESTRUNE_FIELD(t, movingClimbBox_Bool);
    KESTRUNE_FIELD(t, dropBoxTriggerDoor_);
    KESTRUNE_FIELD(t, dropBoxTriggerDoor_Bool);
    KESTRUNE_FIELD(t, followPaths_);
    KESTRUNE_FIELD(t, followPaths_Bool);
    KESTRUNE_FIELD(t, scorpian_);
    KESTRUNE_FIELD(t, scorpian_Bool);
    KESTRUNE_FIELD(t, scorpianHand_);
    KESTRUNE_FIELD(t, scorpianHand_Bool);
    KESTRUNE_FIELD(t, scorpionShaduls_);
    KESTRUNE_FIELD(t, scorpionShaduls_Bool);
    KESTRUNE_FIELD(t, dropDoor_);
    KESTRUNE_FIELD(t, dropDoor_Bool);
    KESTRUNE_FIELD(t, wightDoor_);
    KESTRUNE_FIELD(t, wightDoor_Bool);
    KESTRUNE_FIELD(t, asxePlatform_);
    KESTRUNE_FIELD(t, asxePlatform_Bool);
    KESTRUNE_FIELD(t, dubbleAsxePlatform_);
    KESTRUNE_FIELD(t, dubbleAsxePlatform_Bool);
    KESTRUNE_FIELD(t, slidePlatform_);
    KESTRUNE_FIELD(t, slidePlatform_Bool);
    t.method("ResetAllComponant", &Shadow_Material::ResetAllComponant);
}

} // namespace Kestrune_456
