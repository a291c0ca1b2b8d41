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

KESTRUNE_REGISTER_COMPONENT(Shadow_Material, t) {
    t.field("RunShadowScript", &Shadow_Material::RunShadowScript);
    t.field("InShadowsMat", &Shadow_Material::InShadowsMat);
    t.field("tiny_Bugs_", &Shadow_Material::tiny_Bugs_);
    t.field("tinyBug", &Shadow_Material::tinyBug);
    t.field("rotatDropPlatform_", &Shadow_Material::rotatDropPlatform_);
    t.field("rotatDropPlatform_Bool", &Shadow_Material::rotatDropPlatform_Bool);
    t.field("triggerForArrows_", &Shadow_Material::triggerForArrows_);
    t.field("triggerForArrows_Bool", &Shadow_Material::triggerForArrows_Bool);
    t.field("lightTrigger_", &Shadow_Material::lightTrigger_);
    t.field("lightTrigger_Bool", &Shadow_Material::lightTrigger_Bool);
    t.field("climbWallSwitch_", &Shadow_Material::climbWallSwitch_);
    t.field("climbWallSwitch_Bool", &Shadow_Material::climbWallSwitch_Bool);
    t.field("SwiftPlatformWithGearSwitch_", &Shadow_Material::SwiftPlatformWithGearSwitch_);
    t.field("SwiftPlatformWithGearSwitch_Bool", &Shadow_Material::SwiftPlatformWithGearSwitch_Bool);
    t.field("gear_And_Switch_", &Shadow_Material::gear_And_Switch_);
    t.field("gear_And_Switch_Bool", &Shadow_Material::gear_And_Switch_Bool);
    t.field("gearRotat_", &Shadow_Material::gearRotat_);
    t.field("gearRotat_Bool", &Shadow_Material::gearRotat_Bool);
    t.field("dropWoodToKill_", &Shadow_Material::dropWoodToKill_);
    t.field("dropWoodToKill_Bool", &Shadow_Material::dropWoodToKill_Bool);
    t.field("swingKiller_", &Shadow_Material::swingKiller_);
    t.field("swingKiller_Bool", &Shadow_Material::swingKiller_Bool);
    t.field("objectWightSpeed_", &Shadow_Material::objectWightSpeed_);
    t.field("objectWightSpeed_Bool", &Shadow_Material::objectWightSpeed_Bool);
    t.field("bridgBarule_", &Shadow_Material::bridgBarule_);
    t.field("bridgBarule_Bool", &Shadow_Material::bridgBarule_Bool);
    t.field("switchBridge_", &Shadow_Material::switchBridge_);
    t.field("switchBridge_Bool", &Shadow_Material::switchBridge_Bool);
    t.field("flyAndSlidePlatform_", &Shadow_Material::flyAndSlidePlatform_);
    t.field("flyAndSlidePlatform_Bool", &Shadow_Material::flyAndSlidePlatform_Bool);
    t.field("arrowsContoler_", &Shadow_Material::arrowsContoler_);
    t.field("arrowsContoler_Bool", &Shadow_Material::arrowsContoler_Bool);
    t.field("grundTriggerSwitch_", &Shadow_Material::grundTriggerSwitch_);
    t.field("grundTriggerSwitch_Bool", &Shadow_Material::grundTriggerSwitch_Bool);
    t.field("rotatingWheels_", &Shadow_Material::rotatingWheels_);
    t.field("rotatingWheels_Bool", &Shadow_Material::rotatingWheels_Bool);
    t.field("lineRenderRope_", &Shadow_Material::lineRenderRope_);
    t.field("lineRenderRope_Bool", &Shadow_Material::lineRenderRope_Bool);
    t.field("triggerForScriptRun_", &Shadow_Material::triggerForScriptRun_);
    t.field("triggerForScriptRun_Bool", &Shadow_Material::triggerForScriptRun_Bool);
    t.field("movingClimbBox_", &Shadow_Material::movingClimbBox_);
    t.field("movingClimbBox_Bool", &Shadow_Material::movingClimbBox_Bool);
    t.field("dropBoxTriggerDoor_", &Shadow_Material::dropBoxTriggerDoor_);
    t.field("dropBoxTriggerDoor_Bool", &Shadow_Material::dropBoxTriggerDoor_Bool);
    t.field("followPaths_", &Shadow_Material::followPaths_);
    t.field("followPaths_Bool", &Shadow_Material::followPaths_Bool);
    t.field("scorpian_", &Shadow_Material::scorpian_);
    t.field("scorpian_Bool", &Shadow_Material::scorpian_Bool);
    t.field("scorpianHand_", &Shadow_Material::scorpianHand_);
    t.field("scorpianHand_Bool", &Shadow_Material::scorpianHand_Bool);
    t.field("scorpionShaduls_", &Shadow_Material::scorpionShaduls_);
    t.field("scorpionShaduls_Bool", &Shadow_Material::scorpionShaduls_Bool);
    t.field("dropDoor_", &Shadow_Material::dropDoor_);
    t.field("dropDoor_Bool", &Shadow_Material::dropDoor_Bool);
    t.field("wightDoor_", &Shadow_Material::wightDoor_);
    t.field("wightDoor_Bool", &Shadow_Material::wightDoor_Bool);
    t.field("asxePlatform_", &Shadow_Material::asxePlatform_);
    t.field("asxePlatform_Bool", &Shadow_Material::asxePlatform_Bool);
    t.field("dubbleAsxePlatform_", &Shadow_Material::dubbleAsxePlatform_);
    t.field("dubbleAsxePlatform_Bool", &Shadow_Material::dubbleAsxePlatform_Bool);
    t.field("slidePlatform_", &Shadow_Material::slidePlatform_);
    t.field("slidePlatform_Bool", &Shadow_Material::slidePlatform_Bool);
    t.method("ResetAllComponant", &Shadow_Material::ResetAllComponant);
}

} // namespace Kestrune_456
