#include "frame/AccessFeeldPlatform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/MechanismRefCodec.h"

namespace Kestrune_456 {

using kestrune::engine::ComponentRegistry;
using kestrune::engine::Log;
using Slot = Shadow_Material::Slot;

namespace {
const std::array<AccessFeeldPlatform::Kind, AccessFeeldPlatform::KindCount> kKinds{{
    {Slot::DropDoor, "dropDoor_", "dropDoor_Bool", &AccessFeeldPlatform::dropDoor_, &AccessFeeldPlatform::dropDoor_Bool},
    {Slot::WightDoor, "wightDoor_", "wightDoor_Bool", &AccessFeeldPlatform::wightDoor_, &AccessFeeldPlatform::wightDoor_Bool},
    {Slot::ScorpionShaduls, "scorpionShaduls_", "scorpionShaduls_Bool", &AccessFeeldPlatform::scorpionShaduls_, &AccessFeeldPlatform::scorpionShaduls_Bool},
    {Slot::ScorpianHand, "scorpianHand_", "scorpianHand_Bool", &AccessFeeldPlatform::scorpianHand_, &AccessFeeldPlatform::scorpianHand_Bool},
    {Slot::Scorpian, "scorpian_", "scorpian_Bool", &AccessFeeldPlatform::scorpian_, &AccessFeeldPlatform::scorpian_Bool},
    {Slot::FollowPaths, "followPaths_", "followPaths_Bool", &AccessFeeldPlatform::followPaths_, &AccessFeeldPlatform::followPaths_Bool},
    {Slot::DropBoxTriggerDoor, "dropBoxTriggerDoor_", "dropBoxTriggerDoor_Bool", &AccessFeeldPlatform::dropBoxTriggerDoor_, &AccessFeeldPlatform::dropBoxTriggerDoor_Bool},
    {Slot::MovingClimbBox, "movingClimbBox_", "movingClimbBox_Bool", &AccessFeeldPlatform::movingClimbBox_, &AccessFeeldPlatform::movingClimbBox_Bool},
    {Slot::TriggerForScriptRun, "triggerForScriptRun_", "triggerForScriptRun_Bool", &AccessFeeldPlatform::triggerForScriptRun_, &AccessFeeldPlatform::triggerForScriptRun_Bool},
    {Slot::LineRenderRope, "lineRenderRope_", "lineRenderRope_Bool", &AccessFeeldPlatform::lineRenderRope_, &AccessFeeldPlatform::lineRenderRope_Bool},
    {Slot::RotatingWheels, "rotatingWheels_", "rotatingWheels_Bool", &AccessFeeldPlatform::rotatingWheels_, &AccessFeeldPlatform::rotatingWheels_Bool},
    {Slot::GrundTriggerSwitch, "grundTriggerSwitch_", "grundTriggerSwitch_Bool", &AccessFeeldPlatform::grundTriggerSwitch_, &AccessFeeldPlatform::grundTriggerSwitch_Bool},
    {Slot::ArrowsContoler, "arrowsContoler_", "arrowsContoler_Bool", &AccessFeeldPlatform::arrowsContoler_, &AccessFeeldPlatform::arrowsContoler_Bool},
    {Slot::FlyAndSlidePlatform, "flyAndSlidePlatform_", "flyAndSlidePlatform_Bool", &AccessFeeldPlatform::flyAndSlidePlatform_, &AccessFeeldPlatform::flyAndSlidePlatform_Bool},
    {Slot::SwitchBridge, "switchBridge_", "switchBridge_Bool", &AccessFeeldPlatform::switchBridge_, &AccessFeeldPlatform::switchBridge_Bool},
    {Slot::BridgBarule, "bridgBarule_", "bridgBarule_Bool", &AccessFeeldPlatform::bridgBarule_, &AccessFeeldPlatform::bridgBarule_Bool},
    {Slot::ObjectWightSpeed, "objectWightSpeed_", "objectWightSpeed_Bool", &AccessFeeldPlatform::objectWightSpeed_, &AccessFeeldPlatform::objectWightSpeed_Bool},
    {Slot::SwingKiller, "swingKiller_", "SwingKiller_Bool", &AccessFeeldPlatform::swingKiller_, &AccessFeeldPlatform::SwingKiller_Bool},
    {Slot::DropWoodToKill, "dropWoodToKill_", "dropWoodToKill_Bool", &AccessFeeldPlatform::dropWoodToKill_, &AccessFeeldPlatform::dropWoodToKill_Bool},
    {Slot::GearRotat, "gearRotat_", "gearRotat_Bool", &AccessFeeldPlatform::gearRotat_, &AccessFeeldPlatform::gearRotat_Bool},
    {Slot::Gear_And_Switch, "gear_And_Switch_", "gear_And_Switch_Bool", &AccessFeeldPlatform::gear_And_Switch_, &AccessFeeldPlatform::gear_And_Switch_Bool},
    {Slot::SwiftPlatformWithGearSwitch, "SwiftPlatformWithGearSwitch_", "SwiftPlatformWithGearSwitch_Bool", &AccessFeeldPlatform::SwiftPlatformWithGearSwitch_, &AccessFeeldPlatform::SwiftPlatformWithGearSwitch_Bool},
    {Slot::DubbleAsxePlatform, "dubbleAsxePlatform_", "dubbleAsxePlatform_Bool", &AccessFeeldPlatform::dubbleAsxePlatform_, &AccessFeeldPlatform::dubbleAsxePlatform_Bool},
    {Slot::ClimbWallSwitch, "climbWallSwitch_", "climbWallSwitch_Bool", &AccessFeeldPlatform::climbWallSwitch_, &AccessFeeldPlatform::climbWallSwitch_Bool},
    {Slot::LightTrigger, "lightTrigger_", "lightTrigger_Bool", &AccessFeeldPlatform::lightTrigger_, &AccessFeeldPlatform::lightTrigger_Bool},
    {Slot::TriggerForArrows, "triggerForArrows_", "triggerForArrows_Bool", &AccessFeeldPlatform::triggerForArrows_, &AccessFeeldPlatform::triggerForArrows_Bool},
    {Slot::SlidePlatform, "slidePlatform_", "slidePlatform_Bool", &AccessFeeldPlatform::slidePlatform_, &AccessFeeldPlatform::slidePlatform_Bool},
    {Slot::AsxePlatform, "asxePlatform_", "asxePlatform_Bool", &AccessFeeldPlatform::asxePlatform_, &AccessFeeldPlatform::asxePlatform_Bool},
    {Slot::RotatDropPlatform, "rotatDropPlatform_", "rotatDropPlatform_Bool", &AccessFeeldPlatform::rotatDropPlatform_, &AccessFeeldPlatform::rotatDropPlatform_Bool},
}};

void callNamed(kestrune::engine::Component& c, const char* method) {
    const auto& registry = ComponentRegistry::instance();
    if (const auto* info = registry.typeOf(c))
        if (const auto* m = registry.findMethod(*info, method)) m->call(c, 0.0);
}
} // namespace

const std::array<AccessFeeldPlatform::Kind, AccessFeeldPlatform::KindCount>& AccessFeeldPlatform::kinds() {
    return kKinds;
}

void AccessFeeldPlatform::onStart() {
    if (AccessGetScript* access = AccessGetScript::Require(*this, "AccessFeeldPlatform"))
        Shadow_Material_ = access->shadow_Material_;
    if (checkedKinds_) return;
    checkedKinds_ = true;
    // A reference of the wrong class would be stepped in another class's slot: drop it.
    for (const Kind& k : kKinds) {
        MechanismRef& ref = this->*k.reference;
        kestrune::engine::Component* c = ref.component();
        if (!c) continue;
        const char* cls = Shadow_Material::info(k.slot).className;
        const auto* info = ComponentRegistry::instance().find(cls);
        const auto* actual = ComponentRegistry::instance().typeOf(*c);
        if (info && info->isInstance(*c)) continue;
        // A slot whose class is not built yet takes any stepped mechanism that has no slot of its own.
        if (!info && !(actual && Shadow_Material::slotForClass(actual->name))) continue;
        Log::warning("AccessFeeldPlatform on '" + gameObject().name() + "': " + k.referenceField + " holds " +
                     (actual ? actual->name : std::string("an unregistered class")) + " on '" +
                     c->gameObject().name() + "', not a " + cls + "; ignored");
        ref.reset();
        this->*k.flag = false;
    }
}

Shadow_Material* AccessFeeldPlatform::driver() {
    if (!Shadow_Material_)
        if (AccessGetScript* access = AccessGetScript::Of(*this)) Shadow_Material_ = access->shadow_Material_;
    return Shadow_Material_.get();
}

bool AccessFeeldPlatform::listed(const Kind& k) const {
    // The trigger door registers whenever its reference is set and alive, whatever its flag says.
    if (k.slot == Slot::DropBoxTriggerDoor) return static_cast<bool>(this->*k.reference);
    return this->*k.flag;
}

void AccessFeeldPlatform::onTriggerEnter(kestrune::engine::Collider2D& other) { ActivationEnter(other.gameObject()); }

void AccessFeeldPlatform::onTriggerExit(kestrune::engine::Collider2D& other) { ActivationExit(other.gameObject()); }

void AccessFeeldPlatform::ActivationEnter(kestrune::engine::Object& other) {
    if (!other.compareTag(TriggerTag)) return;
    if (Rigidbody2D_Bool)
        if (kestrune::engine::Rigidbody2D* body = Rigidbody2D_.get())
            body->setSleepMode(kestrune::engine::RigidbodySleepMode2D::NeverSleep);
    Shadow_Material* d = driver();
    if (!d) {
        Log::warningOnce("AccessFeeldPlatform.driver." + std::to_string(serial()),
                         "AccessFeeldPlatform on '" + gameObject().name() + "': no Shadow_Material to register with");
        return;
    }
    for (const Kind& k : kKinds) {
        if (!listed(k)) continue;
        const MechanismRef& ref = this->*k.reference;
        if (!ref) {
            Log::warningOnce("AccessFeeldPlatform." + std::to_string(serial()) + "." + k.referenceField,
                             "AccessFeeldPlatform on '" + gameObject().name() + "': " + k.flagField + " is set but " +
                                 k.referenceField + " is empty");
            continue;
        }
        const Shadow_Material::SlotInfo& s = Shadow_Material::info(k.slot);
        (d->*s.reference) = ref;
        if (k.slot == Slot::LineRenderRope) callNamed(*ref.component(), "LineRenderEnable");
        d->*s.flag = true;
    }
}

void AccessFeeldPlatform::ActivationExit(kestrune::engine::Object& other) {
    if (!other.compareTag(TriggerTag)) return;
    if (Rigidbody2D_Bool)
        if (kestrune::engine::Rigidbody2D* body = Rigidbody2D_.get())
            body->setSleepMode(kestrune::engine::RigidbodySleepMode2D::StartAwake);
    Shadow_Material* d = driver();
    if (!d) return;
    for (const Kind& k : kKinds) {
        if (!listed(k)) continue;
        // Cleared even when another field wrote the slot since.
        d->ClearSlot(k.slot);
        if (k.slot == Slot::LineRenderRope)
            if (kestrune::engine::Component* c = (this->*k.reference).component()) callNamed(*c, "LineRenderDesable");
    }
}

void AccessFeeldPlatform::onDisable() {
    // A field going away takes its own mechanisms out of the driver; slots that another field
    // has taken over since are left alone.
    Shadow_Material* d = Shadow_Material_.get();
    if (!d) return;
    for (const Kind& k : kKinds) {
        const MechanismRef& ref = this->*k.reference;
        if (!ref) continue;
        const Shadow_Material::SlotInfo& s = Shadow_Material::info(k.slot);
        if ((d->*s.reference) == ref.component()) d->ClearSlot(k.slot);
    }
}

KESTRUNE_COMPONENT(AccessFeeldPlatform, t) {
    KESTRUNE_FIELD(t, Shadow_Material_);
    KESTRUNE_FIELD(t, dropDoor_);
    KESTRUNE_FIELD(t, dropDoor_Bool);
    KESTRUNE_FIELD(t, wightDoor_);
    KESTRUNE_FIELD(t, wightDoor_Bool);
    KESTRUNE_FIELD(t, scorpionShaduls_);
    KESTRUNE_FIELD(t, scorpionShaduls_Bool);
    KESTRUNE_FIELD(t, scorpianHand_);
    KESTRUNE_FIELD(t, scorpianHand_Bool);
    KESTRUNE_FIELD(t, scorpian_);
    KESTRUNE_FIELD(t, scorpian_Bool);
    KESTRUNE_FIELD(t, followPaths_);
    KESTRUNE_FIELD(t, followPaths_Bool);
    KESTRUNE_FIELD(t, dropBoxTriggerDoor_);
    KESTRUNE_FIELD(t, dropBoxTriggerDoor_Bool);
    KESTRUNE_FIELD(t, movingClimbBox_);
    KESTRUNE_FIELD(t, movingClimbBox_Bool);
    KESTRUNE_FIELD(t, triggerForScriptRun_);
    KESTRUNE_FIELD(t, triggerForScriptRun_Bool);
    KESTRUNE_FIELD(t, lineRenderRope_);
    KESTRUNE_FIELD(t, lineRenderRope_Bool);
    KESTRUNE_FIELD(t, rotatingWheels_);
    KESTRUNE_FIELD(t, rotatingWheels_Bool);
    KESTRUNE_FIELD(t, grundTriggerSwitch_);
    KESTRUNE_FIELD(t, grundTriggerSwitch_Bool);
    KESTRUNE_FIELD(t, arrowsContoler_);
    KESTRUNE_FIELD(t, arrowsContoler_Bool);
    KESTRUNE_FIELD(t, flyAndSlidePlatform_);
    KESTRUNE_FIELD(t, flyAndSlidePlatform_Bool);
    KESTRUNE_FIELD(t, switchBridge_);
    KESTRUNE_FIELD(t, switchBridge_Bool);
    KESTRUNE_FIELD(t, bridgBarule_);
    KESTRUNE_FIELD(t, bridgBarule_Bool);
    KESTRUNE_FIELD(t, objectWightSpeed_);
    KESTRUNE_FIELD(t, objectWightSpeed_Bool);
    KESTRUNE_FIELD(t, swingKiller_);
    KESTRUNE_FIELD(t, SwingKiller_Bool);
    KESTRUNE_FIELD(t, dropWoodToKill_);
    KESTRUNE_FIELD(t, dropWoodToKill_Bool);
    KESTRUNE_FIELD(t, gearRotat_);
    KESTRUNE_FIELD(t, gearRotat_Bool);
    KESTRUNE_FIELD(t, gear_And_Switch_);
    KESTRUNE_FIELD(t, gear_And_Switch_Bool);
    KESTRUNE_FIELD(t, SwiftPlatformWithGearSwitch_);
    KESTRUNE_FIELD(t, SwiftPlatformWithGearSwitch_Bool);
    KESTRUNE_FIELD(t, dubbleAsxePlatform_);
    KESTRUNE_FIELD(t, dubbleAsxePlatform_Bool);
    KESTRUNE_FIELD(t, climbWallSwitch_);
    KESTRUNE_FIELD(t, climbWallSwitch_Bool);
    KESTRUNE_FIELD(t, lightTrigger_);
    KESTRUNE_FIELD(t, lightTrigger_Bool);
    KESTRUNE_FIELD(t, triggerForArrows_);
    KESTRUNE_FIELD(t, triggerForArrows_Bool);
    KESTRUNE_FIELD(t, slidePlatform_);
    KESTRUNE_FIELD(t, slidePlatform_Bool);
    KESTRUNE_FIELD(t, asxePlatform_);
    KESTRUNE_FIELD(t, asxePlatform_Bool);
    KESTRUNE_FIELD(t, rotatDropPlatform_);
    KESTRUNE_FIELD(t, rotatDropPlatform_Bool);
    KESTRUNE_FIELD(t, Rigidbody2D_);
    KESTRUNE_FIELD(t, Rigidbody2D_Bool);
}

} // namespace Kestrune_456
