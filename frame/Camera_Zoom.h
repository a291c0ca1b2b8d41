#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace kestrune::engine {
class AudioSource;
class Camera;
class SpriteRenderer;
class Text;
class Image;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

class Ui_Manu;

// The follow camera's rig and the game's sound hub in one component.
// Sound role (Camera_ZoomSound.cpp): numbered sound sources, delayed stops, ping-pong loops.
// Loop channels (Camera_ZoomLoops.cpp): named flags that others raise; run after all frame updates.
// Camera role (Camera_ZoomCamera.cpp): zoom easing, shake, follow target, end title, big-dust overlay.
// Scene fields and the end title's widgets: Camera_Zoom.cpp.
class Camera_Zoom : public kestrune::engine::Component {
    // Per-channel state, one entry per row of the loop table. Declared first: the named views below refer into it.
    struct LoopState {
        bool latch = false;  // the start clips have played (or: the fade has begun)
        bool change = false; // the ping-pong pair: which sound plays next
        float time = 0;      // and the time since its last start
        float volume = 0;    // the ramp or distance volume
    };
    static constexpr int kLoopChannels = 33; // rows of the loop table; a new channel adds a row and counts it here
    std::array<LoopState, kLoopChannels> loops_{};
    LoopState bigWheelSecond_{}; // the big wheel's second pair
    float roolerDistanceVolume_ = 0;
    bool roolerWaitStarted_ = false, roolerWaitPassed_ = false;
    kestrune::engine::SequenceId roolerWaitId_ = 0;

public:
    Camera_Zoom();
    struct LoopRow; // a row of the loop table, defined with it
    // The named views refer into this object's own state.
    Camera_Zoom(const Camera_Zoom&) = delete;
    Camera_Zoom& operator=(const Camera_Zoom&) = delete;

    // ---- sound hub -----------------------------------------------------------------------
    std::vector<kestrune::engine::Ref<kestrune::engine::AudioSource>> SoundSources;
    float FirstClipLength = 0;
    float NextClipLength = 0;

    void Play(int index);
    void Stop(int index);
    void Volume(int index, float volume);
    void DelyPlay(int index, float time);
    void DelyStop(int index, float time);
    void LoopSound(int index, int nextIndex, bool& change, float setTime, float& time, bool wait);
    void LoopSoundDistanceVolume(int index, int nextIndex, int andIndex, bool& change, float setTime, float& time,
                                 float distanceVolume, float maxVolume);
    void SpeedOfSound(int index, int nextIndex, int& changerX, float VolumeSpeed, float volumeDis, float mixPoint,
                      bool StopSound);
    void VolumeLoop(bool _play, bool& _wind);
    void BloodSpray();
    void StoneCrash();
    void ResetChoiceLevel();
    void ResetAllLoopSounds();
    // Pauses one source (the tomb's sound holds where it is).
    void Pause(int index);
    // The hub a level component uses: its level root's AccessGetScript.Camera_, else the first in the world.
    static Camera_Zoom* For(const kestrune::engine::Component& asker);

    // ---- loop channels -------------------------------------------------------------------
    // The flags others raise and the inputs they write, in table order (Camera_ZoomLoops.cpp holds the table).
    bool GearLoop = false;
    bool LittleStone = false;
    bool WoodSlid = false;
    bool MediamStoneMoveUpVolume = false;
    bool RoolorElevator = false;
    kestrune::engine::Vector2 RoolerVolumrOb{}; // the roller machine's point, for the next three
    bool RoolerGear = false;
    bool DustVolume = false;
    bool Rooler = false;
    bool GearEffect = false;
    float GearClickEffect = 1, gearSpeed = 0; // the clicks' rate and turn
    int gearClick = 0;
    bool MetalFeri = false;
    bool DustFalling = false;
    float dustFallingPos = 0, dustFallingVolume = 0;
    bool ScorpionChasingSound = false;
    bool BigStoneLift = false;
    bool MediamStoneLift = false;
    bool SmollWoodLiftVolumeBool = false;
    float SmollWoodLiftVolume = 0;
    bool SmollWoodLift = false;
    bool BigWheel = false;
    float WheelVolume = 0, BigWheelAndPlayerDistanceVolume = 0;
    bool Gear = false;
    bool BassMove = false;
    bool Slide = false;
    bool RolerWall = false;
    bool LastMusic = false;
    bool ReturnPlatform = false;
    bool SoulAndHartbeat = false;
    bool Drums = false;
    bool Laser = false;
    bool EvilSpalle = false;
    bool Acho = false; // the evil spell's one-shot echo
    bool ImageMagic = false;
    bool Sheild = false;
    bool Cry = false;
    bool MagicSpall = false;
    bool Vaibrete = false;
    kestrune::engine::Vector2 volumeObject{}; // the vibration's source
    // The wind loop's request and state (VolumeLoop).
    bool wind = false, volu = false, windChange = false;
    float tast = 0, windTime = 0;
    // Pushing flag, lowered with the other story loops after a respawn.
    bool PushBox = false;
    // Reset to 1 with a level choice; read by the elevators.
    float EvevatorDisVolume = 1;

    // Named views of channel state that a level choice keeps, and that tests read.
    bool& gearLoopFrame;
    bool &LittleStoneFrame, &LittleStoneChanger;
    float& LittleStoneTime;
    bool& MediamStoneMoveChanger;
    bool &heatFrame, &heatChanger;
    float& heatVolume;
    bool &MediamStoneLiftFrame, &MediamStoneLiftChange;
    bool& SmollWoodLiftVolumeFrame;
    bool &BigWheelChange2;
    float& BigWheelTime2;
    bool& gearFrame;
    bool& slideChanger;
    bool &drumFrame, &drumChange;
    float& drumTime;
    bool& cryFrame;
    bool& frameVaibrate;

    // ---- camera --------------------------------------------------------------------------
    float CorentZoomerSize = 6;
    float Zoom = 6;
    float SmoothZoomer = 6;
    float ZoomingSpeed = 0.5f;
    bool movTrowuarSpeed = false;
    float clock = 0;
    int flip = 1;
    bool flipFrame = false;
    float shackAndZoom = 0;
    kestrune::engine::Ref<kestrune::engine::Transform> follower;
    kestrune::engine::Ref<kestrune::engine::Transform> EnemyAnglePoint;
    bool followPlayer = false;
    bool followEnemyAnglePoint = false;
    // The ending.
    kestrune::engine::Ref<kestrune::engine::Text> FinalName;
    kestrune::engine::Ref<Ui_Manu> Ui_Manu_; // its UnshowPushButton hides the pause button during the end title
    kestrune::engine::Ref<kestrune::engine::Image> FinalBlankViwe;
    bool ShowFinalName = false;
    int ShowFinalNameFrame = 0;
    float BalankColor = 0;
    kestrune::engine::Color ColorF{1, 1, 1, 0};
    kestrune::engine::Color ColorB{0, 0, 0, 0};
    // The full-screen big-dust overlay.
    kestrune::engine::Ref<kestrune::engine::SpriteRenderer> spriteRenderer_Yallow;
    kestrune::engine::Color colorCode{1, 1, 1, 0};
    bool BigDust = false, continueBigDust = false, ChangeBigDustColor = false, dustChangeColorFrame = false;

    void ResetValue();
    void DustReset();
    void ShakeCamera(float shakeValue);
    void CameraTransfer();

    // What the camera shows now (also written to the engine camera when there is one).
    float cameraSize() const { return cameraSize_; }
    float cameraRoll() const { return cameraRoll_; }
    float noiseAmplitudeGain() const { return noiseAmplitude_; }
    float noiseFrequencyGain() const { return noiseFrequency_; }
    kestrune::engine::Transform* followTarget() const { return followTarget_.get(); }

    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onAfterFrame() override;

private:
    // Sound role.
    kestrune::engine::AudioSource* source(int index) const;
    bool isPlaying(int index) const;
    kestrune::engine::Sequence stopLater(int index, float seconds);

    // Loop channels (Camera_ZoomLoops.cpp), run in table order.
    void runLoopChannels();
    void plainChannel(const LoopRow& row, LoopState& s, float dt);
    void fadeChannel(const LoopRow& row, LoopState& s, float dt, bool running);
    void specialChannel(const LoopRow& row, LoopState& s, float dt, bool running);
    void raisedStep(const LoopRow& row, LoopState& s);
    void loweredEnd(const LoopRow& row, LoopState& s);
    void volumes(int first, int second, float volume);
    float listenerDistance(kestrune::engine::Vector2 point) const;
    bool roolerDistance(); // false once the listener is 50 units or more away
    void gearClicks(float dt);
    void bigWheel(const LoopRow& row, LoopState& s);
    void vaibrete(const LoopRow& row, LoopState& s);
    void clearLoopChannelsForLevelChoice();
    void lowerStoryLoops();
    kestrune::engine::Sequence roolerWait();

    // Camera role.
    void zoomStep(float dt);
    void shakeZoom(float dt);
    void shake(float dt);
    void endingStep(float dt);
    void bigDustStep(float dt);
    void hideEnding();
    void applyCamera();
    void applyOverlayColor();
    void applyEnding();
    void setPauseButtonHidden(bool hidden);

    kestrune::engine::Ref<kestrune::engine::Camera> camera_;
    kestrune::engine::Ref<kestrune::engine::Transform> followTarget_;
    float cameraSize_ = 6;
    float cameraRoll_ = 0;
    float noiseAmplitude_ = 0;
    float noiseFrequency_ = 0;
    bool bigDustColorSeen_ = false; // the overlay's colour edge detector has run once
    bool enabledOnce_ = false;
    bool desktop_ = true;
    // The end title as shown: text alpha, blank view alpha, whether each is on, whether the view takes clicks.
    float endTextAlpha_ = 0;
    float blankViewAlpha_ = 0;
    bool endTextShown_ = false;
    bool blankViewEnabled_ = false;
    bool blankViewClickable_ = false;

public:
    float endTextAlpha() const { return endTextAlpha_; }
    float blankViewAlpha() const { return blankViewAlpha_; }
    bool endTextShown() const { return endTextShown_; }
    bool blankViewEnabled() const { return blankViewEnabled_; }
    bool blankViewClickable() const { return blankViewClickable_; }
};

} // namespace Kestrune_456
