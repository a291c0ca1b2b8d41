#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "hazards/ResetLink.h"

namespace Kestrune_456 {

// The per-object reset hub of a level piece. A reset either calls the linked mechanisms'
// reset operations in the fixed reset order (Access on) or leaves the one-shot flag
// ResetScript raised for the mechanism that polls it (Access off); the first poller that
// sees the flag lowers it.
class RefreshScript : public kestrune::engine::Component {
public:
    bool ResetScript = false;
    int thisLevel = 0;                    // reset from this check point number on
    bool thisForPlatformObject = false;   // also restore ObjectReset and HitDo of the object
    bool PositionForThisPosition = false; // restore the object's pose
    kestrune::engine::Vector2 ThisPosition{};
    kestrune::engine::Quaternion thisRotation{};
    bool setPosition = false; // reset to ObjectSetPosition instead; never lowered here
    kestrune::engine::Vector2 ObjectSetPosition{};
    bool pushunObject = false;
    kestrune::engine::Ref<kestrune::engine::Component> _objectWightSpeed;
    bool Access = false;

    // Links, in declaration order; the reset calls them in the order of ResetRow.
    ResetLink<ResetRow::Gear_And_Switch> gear_And_Switch_;
    ResetLink<ResetRow::AsxePlatform> asxePlatform_;
    ResetLink<ResetRow::SlidePlatform> slidePlatform_;
    ResetLink<ResetRow::ClimbWallSwitch> climbWallSwitch_;
    ResetLink<ResetRow::SingleMove> singleMove_;
    ResetLink<ResetRow::DubbleAsxePlatform> dubbleAsxePlatform_;
    ResetLink<ResetRow::SwiftPlatformWithGearSwitch> SwiftPlatformWithGearSwitch_;
    ResetLink<ResetRow::GearRotat> gearRotat_;
    ResetLink<ResetRow::DropWoodToKill> dropWoodToKill_;
    ResetLink<ResetRow::SwingKiller> swingKiller_;
    ResetLink<ResetRow::BridgBarule> bridgBarule_;
    ResetLink<ResetRow::SwitchBridge> switchBridge_;
    ResetLink<ResetRow::FlyAndSlidePlatform> flyAndSlidePlatform_;
    ResetLink<ResetRow::ArrowsContoler> arrowsContoler_;
    ResetLink<ResetRow::GrundTriggerSwitch> grundTriggerSwitch_;
    ResetLink<ResetRow::MovingClimbBox> movingClimbBox_;
    ResetLink<ResetRow::TriggerForScopions> triggerForScopions_;
    ResetLink<ResetRow::ScorpionShaduls> scorpionShaduls_;
    ResetLink<ResetRow::WightDoor> wightDoor_;
    ResetLink<ResetRow::DropDoor> dropDoor_;
    ResetLink<ResetRow::RotatByTrigger> rotatByTrigger_;
    ResetLink<ResetRow::TriggerForLordDoor> triggerForLordDoor_;
    ResetLink<ResetRow::KickPlatform> kickPlatform_;
    ResetLink<ResetRow::ResetAndSetPosition> ResetAndSetPosition_;
    ResetLink<ResetRow::StickOnHand> StickOnHand_;
    ResetLink<ResetRow::Queen> queen_;
    ResetLink<ResetRow::RoolerEngin> roolerEngin_;
    ResetLink<ResetRow::ReCreateAndDestroyPrefab> ReCreateAndDestroyPrefab_;
    ResetLink<ResetRow::SlidDoor> slidDoor_;

    // Resets when thisLevel is at or after the given check point number.
    void ResetPrefab(int _leval);
    void ResetPrefabAllScript();
    void ResetGetValue();

    // The link of a row (for code that walks the order).
    kestrune::engine::Component* link(ResetRow row) const;

    void onEnable() override;

private:
    bool recorded_ = false;
};

} // namespace Kestrune_456
