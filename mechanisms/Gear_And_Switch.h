#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FieldBinding.h"
#include "frame/FixedStepped.h"
#include "mechanisms/GEAR_TYPE.h"

namespace Kestrune_456 {

class RigetbodyTrigger;
class LineRenderRope;
class Camera_Zoom;
class DropDust;
class ElevatorDubble;
class KillingArrows_;
class SwingKiller;

// The gear lever. Each driver step it turns its gear toward a mode-specific target, derives
// MoveUp/MoveDown from the end positions (ON_OFF follows MoveUp), and drives its object: a block
// moved along a line, a body released, or a rope winch. Doors, lifts and traps read its flags.
class Gear_And_Switch : public GEAR_TYPE, public FixedStepped {
public:
    struct Gear_Info {
        float lineRopeDistance = 0.0f;
        float Rider = 0.0f;
        bool time_off_switch = false;
        kestrune::engine::Vector2 Corent_pos{};
        bool Tampary_Switch = false;
        kestrune::engine::Ref<kestrune::engine::Transform> Gear_;
        float rot = 27.0f;
        bool Lock = false;

        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, lineRopeDistance);
            KESTRUNE_FIELD(f, Rider);
            KESTRUNE_FIELD(f, time_off_switch);
            KESTRUNE_FIELD(f, Corent_pos);
            KESTRUNE_FIELD(f, Tampary_Switch);
            KESTRUNE_FIELD(f, Gear_);
            KESTRUNE_FIELD(f, rot);
            KESTRUNE_FIELD(f, Lock);
        }
    };

    // Scene-set.
    Gear_Mathurd Gear_List = Gear_Mathurd::SWITCH_TYPE_Auto;
    float Speed = 4.0f;
    float Object_Speed = 2.0f;
    kestrune::engine::Ref<kestrune::engine::Object> DoObject;
    TypeOfDo TypeOfMove = TypeOfDo::Transform;
    kestrune::engine::Ref<RigetbodyTrigger> rigetbodyTrigger;
    kestrune::engine::Vector2 Moving_Posi{};
    bool Its_Up_And_Down = false;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> WeelRotatPath;
    bool Elevator = false;
    kestrune::engine::Ref<ElevatorDubble> ElevatorScript;
    // The puff an out-of-order lever gives instead of moving.
    kestrune::engine::Ref<DropDust> dropDust;
    bool nunOparetor = false;
    bool sendNunOparetorFrame = false;
    bool LittleBrickMoveSound = false;
    bool MoveBrickSoundInGear = false;
    kestrune::engine::Ref<Gear_And_Switch> Next_Gear_And_Switch;
    bool NextUpdate = false;
    Gear_Info info_Gear;
    // What a For_Arrow lever fires: its volley, or a swinging killer instead.
    std::vector<kestrune::engine::Ref<KillingArrows_>> KillingArrows;
    kestrune::engine::Ref<SwingKiller> _SwingKiller;

    // State shared with the boy, doors, lifts and set pieces.
    float GEAR_Rotat = 0.0f;
    int Side_ = 0;
    float Move_Side = 0.0f;
    bool ItsTrigger = false;
    bool climb_switch = false;
    bool ClimbingGear = false;
    bool Gear_is_on_Grund = false;
    bool MoveUp = false;
    bool MoveDown = false;
    bool ON_OFF = false;
    bool Atack = false;
    bool BlockGear = false;
    bool ResetAcssesOtherScript = false;
    bool NunOparetorElevator = false;
    kestrune::engine::Ref<LineRenderRope> LineRope;
    float LineRopeMexFloat = 0.0f;

    void FixedUpdateMe() override;
    void ResetValue();

    void onStart() override;

    // The boy's body in the lever's zone.
    void ZoneStay(kestrune::engine::Object& other);
    void ZoneExit(kestrune::engine::Object& other);
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    // Latches that other code inspects in tests and dumps.
    bool gearIsMoving() const { return gearOnMove; }
    bool blockSoundStarted() const { return soundFrame; }
    bool blockSoundEnded() const { return soundFrame2; }
    bool volleyRunning() const { return arrowUpdate; }
    bool stoneLiftSounding() const { return followRotSoundFrame; }

private:
    void firstEnable();
    kestrune::engine::Sequence rearmSounds();
    void setGearChannel(bool on);
    void stoneLiftFollowsGear();
    void stepOne();
    // The mode's gear law: moves GEAR_Rotat one step toward its target and sets the end flags.
    void runGear(bool muted);
    void drive();
    void sendElevator();
    void moveBlock();
    void winch();
    void turnWinchWheels(float side);
    float gearQuaternionZ() const;
    int flipOfMode() const;

    bool ready_ = false;
    bool reset = false;
    bool resetFrame = false;
    bool gearOnMove = false;
    bool soundFrame = false;
    bool soundFrame2 = false;
    bool dropDustFrame = false;
    bool nunOparetorFrame = false;
    bool nunOparetorReset = false;
    bool arrowUpdate = false;
    float arrowUpdateTime = 0.0f;
    float followRot = 0.0f;
    bool followRotSoundFrame = false;
    kestrune::engine::Ref<Camera_Zoom> sounds;
};

} // namespace Kestrune_456
