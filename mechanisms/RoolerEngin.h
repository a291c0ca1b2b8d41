/*
 * Holds the references, tuning values and progress flags of a drum machine set going by a lever.
 * onAfterFrame drives the run and passes the speed to Rotater, while Restart and two delayed
 * sequences make it ready to start again.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "mechanisms/GEAR_TYPE.h"

namespace kestrune::engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Camera_Zoom;
class Gear_And_Switch;
class PathFounding;
class RefreshScript;
class SetPositionRotation;

// The roller machine: its lever starts the drum, which speeds up; dust pours, the big gear slides into mesh
// and turns, and the bucket conveyor starts. Runs after the frame updates.
class RoolerEngin : public GEAR_TYPE {
public:
    kestrune::engine::Ref<Gear_And_Switch> _gear, _BigWheelGear, EnableSwitck, GeatSwitch;
    kestrune::engine::Ref<SetPositionRotation> resetPosition;
    kestrune::engine::Ref<PathFounding> _PathFounding;
    kestrune::engine::Ref<kestrune::engine::ParticleSystem> dustParticle1, dustParticle2, DropDust, SlidDust,
        ElevatorDust;
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> BigDust; // the haze
    kestrune::engine::Color bigDustColor{1, 1, 1, 0};
    // Signed speed of the drum in degrees per second. After a reset it falls from 0 until its size
    // reaches 40.
    float diarwction = 360.0f;
    // Speed gained per second: with 4, the drum needs ten seconds to get from 0 to 40.
    float StartSpeed = 0.2f;
    float wait = 1.5f;
    // The angle the drum has to fall below for the next notch; it can exceed 360 just before the
    // wrap.
    float target = 360.0f;
    float valueThuth = 45.0f;
    bool switchChanger = false, retonw = false;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> RolerBucets;
    // One emitter for each entry of RolerBucets, in the same order.
    std::vector<kestrune::engine::Ref<kestrune::engine::Object>> Variants;
    kestrune::engine::Ref<kestrune::engine::Transform> bigGearOb;
    float bigGearRotat = 1.0f;
    kestrune::engine::Vector2 setPosition{};
    kestrune::engine::Vector2 gearStartPosition{};
    // Current slide speed of the big gear, not a position; it grows while the gear is driven.
    float startP = 0.0f;
    bool gearOn = false;
    bool gearHitSoundFrame = false;
    float timeFroElevetor = 5.0f;
    bool elevetor = false;
    bool UpdateStart = false, dust = false, doorSwitch = false;
    kestrune::engine::Vector2 SoundPoint{1039.0f, 46.0f}; // where the machine is heard from
    kestrune::engine::Ref<RefreshScript> RefreshScript_;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
    kestrune::engine::Quaternion OldBigGearRotat{}, OldThisRotat{};
    float rids = 1.0f;

    void Restart();
    void Rotater(float speed, float time);

    void onStart() override;
    void onAfterFrame() override;

private:
    void firstEnable();
    void dustSystems(bool on);
    kestrune::engine::Sequence lockLater();
    kestrune::engine::Sequence restartEffectsLater();
    bool ready_ = false;
    bool bucketsUsable_ = false;
    // An id of 0 means no sequence is waiting.
    kestrune::engine::SequenceId startLockId_ = 0, updateStartId_ = 0;
};

} // namespace Kestrune_456
