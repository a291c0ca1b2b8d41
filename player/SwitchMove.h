#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FieldBinding.h"

namespace kestrune::engine {
class Animator;
}

namespace Kestrune_456 {

class Gear_And_Switch;
class GearRotat;
class SwitchTrigger;
class Play_Boy;
class RayCastsClimb;
class ObjectController;
class IkMenagemant;

// The boy's hold on a lever or crank. The boy's step calls GearMecanical once per frame: holding
// the grab input at a grip in reach pulls him onto the stand point; his horizontal input then
// pushes the lever, his vertical input turns the crank.
class SwitchMove : public kestrune::engine::Component {
public:
    struct SwitchInfo {
        int face_right = 0;
        bool time_off_switch = false;
        kestrune::engine::Vector2 thisPosition{};
        kestrune::engine::Vector2 start_pos{};
        float percentBetweenWaypoints = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, face_right);
            KESTRUNE_FIELD(f, time_off_switch);
            KESTRUNE_FIELD(f, thisPosition);
            KESTRUNE_FIELD(f, start_pos);
            KESTRUNE_FIELD(f, percentBetweenWaypoints);
        }
    };

    bool On_Off = false;
    float Animation = 0.0f;
    float speed = 4.0f;
    bool oneFrame = false;
    bool MovePoint = false;
    bool frame = false;
    bool animationWeel = false;
    bool animationWeelFrame = false;
    bool objectControlFrame = false;
    int flip = 0;
    bool climbSwitch = false;
    bool triggerClimingGear = false;
    SwitchInfo info_switch;

    kestrune::engine::Ref<kestrune::engine::Object> Gear_;
    kestrune::engine::Ref<Gear_And_Switch> switch_script_;
    kestrune::engine::Ref<GearRotat> gearRotar;
    kestrune::engine::Ref<kestrune::engine::Transform> ikTransform;
    kestrune::engine::Ref<kestrune::engine::Transform> playerPosition;
    kestrune::engine::Ref<SwitchTrigger> trigger;
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<RayCastsClimb> _climb;
    kestrune::engine::Ref<ObjectController> Object_;
    kestrune::engine::Ref<kestrune::engine::Animator> animator_;
    kestrune::engine::Ref<IkMenagemant> ikMenagemant_;

    // One boy step: true while he holds a lever or crank.
    bool GearMecanical(bool ground);
    void ResetSwitch();
    // Animation event of the lever clip: the hands are on the handle.
    void GetGearAnimation() { MovePoint = true; }

    void onCreate() override;

private:
    void lookUp();
    void grabStep();
    void leverStep();
    void pullIn(kestrune::engine::Vector2 p);
    void letGoOfLever();
    bool climbing() const;
    bool atDoorHandleOrPushing() const;
    void setObjectControllerSwitch(bool on);

    bool looked_ = false;
    int hashWeelRotat_ = 0;
    int hashWeelRotat1_ = 0;
    int hashWeelDoor_ = 0;
    int hashGearHorizontal_ = 0;
    int hashGearOnOff_ = 0;
};

} // namespace Kestrune_456
