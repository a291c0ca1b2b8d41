#pragma once
#include <initializer_list>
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
public:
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

    // ---- loop channels -------------------------------------------------------------------
    // 1 GearLoop
    bool GearLoop = false, gearLoopFrame = false, gearLoopChange = false;
    float gearLoopTime = 0;
    // 2 LittleStone
    bool LittleStone = false, LittleStoneFrame = false, LittleStoneChanger = false;
    float LittleStoneTime = 0;
    // 3 WoodSlid
    bool WoodSlid = false, woodSlidFrame = false, woodSlidChange = false;
    float woodSlidTime = 0;
    // 4 MediamStoneMoveUpVolume
    bool MediamStoneMoveUpVolume = false, MediamStoneMoveFrame = false, MediamStoneMoveChanger = false;
    float MediamStoneMoveTime = 0;
    // 5 RoolorElevator
    bool RoolorElevator = false, roolorElevatorFrame = false, roolorElevatorChange = false;
    float roolorElevatorTime = 0;
    // 6-8 the roller machine's distance channels
    kestrune::engine::Vector2 RoolerVolumrOb{};
    float roolerDistanceVolume = 0;
    bool RoolerGear = false, roolerGearFrame = false, roolerGearChange = false;
    float roolerGearTime = 0, roolerGearVolume = 0;
    bool DustVolume = false, dustVolumeFrame = false, dustVolumeChange = false;
    float dustVolumeTime = 0, dustVolumeVolume = 0;
    bool Rooler = false, roolerFrame = false, roolerChange = false;
    float roolerTime = 0, roolerVolume = 0;
    bool roolerWaitStarted = false, roolerWaitPassed = false;
    kestrune::engine::SequenceId roolerWaitId = 0;
    // 9 GearEffect (clicks)
    bool GearEffect = false;
    float GearClickEffect = 1, gearSpeed = 0;
    int gearClick = 0;
    // 10 MetalFeri
    bool MetalFeri = false, heatFrame = false, heatChanger = false;
    float heatTime = 0, heatVolume = 0;
    // 11 DustFalling
    bool DustFalling = false, dustFallingFrame = false, dustFallingChange = false;
    float dustFallingTime = 0, dustFallingPos = 0, dustFallingVolume = 0;
    // 12 ScorpionChasingSound
    bool ScorpionChasingSound = false, scorpionFrame = false, scorpionChange = false;
    float scorpionTime = 0;
    // 13 BigStoneLift
    bool BigStoneLift = false, bigStoneLiftFrame = false, bigStoneLiftChange = false;
    float bigStoneLiftTime = 0;
    // 14 MediamStoneLift
    bool MediamStoneLift = false, MediamStoneLiftFrame = false, MediamStoneLiftChange = false;
    float MediamStoneLiftTime = 0;
    // 15 SmollWoodLiftVolumeBool
    bool SmollWoodLiftVolumeBool = false, SmollWoodLiftVolumeFrame = false, smollWoodLiftVolumeChange = false;
    float smollWoodLiftVolumeTime = 0, SmollWoodLiftVolume = 0;
    // 16 SmollWoodLift
    bool SmollWoodLift = false, smollWoodLiftFrame = false, smollWoodLiftChange = false;
    float smollWoodLiftTime = 0;
    // 17 BigWheel
    bool BigWheel = false, bigWheelFrame = false, BigWheelChange = false, BigWheelChange2 = false;
    float BigWheelTime = 0, BigWheelTime2 = 0, WheelVolume = 0, BigWheelAndPlayerDistanceVolume = 0;
    // 18 Gear
    bool Gear = false, gearFrame = false;
    // 19 BassMove
    bool BassMove = false, bassMoveChange = false;
    float bassMoveTime = 0, bassMoveVolume = 0;
    // 20 Slide
    bool Slide = false, slideChanger = false;
    float slideTime = 0, slideVolume = 0;
    // 21 RolerWall
    bool RolerWall = false;
    float rolerWallVolume = 0;
    // 22 LastMusic
    bool LastMusic = false, lastMusicChange = false;
    float lastMusicTime = 0, lastMusicVolume = 0;
    // 23 ReturnPlatform
    bool ReturnPlatform = false, returnPlatformFrame = false;
    // 24 SoulAndHartbeat
    bool SoulAndHartbeat = false, soulChange = false;
    float soulTime = 0, soulVolume = 0;
    // 25 Drums
    bool Drums = false, drumFrame = false, drumChange = false;
    float drumTime = 0;
    // 26 Laser
    bool Laser = false, laserFrame = false, laserChange = false;
    float laserTime = 0;
    // 27 EvilSpalle, with the one-shot echo
    bool EvilSpalle = false, evilChange = false, Acho = false;
    float evilTime = 0, evilVolume = 0;
    // 28 ImageMagic
    bool ImageMagic = false, imageMagicFrame = false, imageMagicChange = false;
    float imageMagicTime = 0;
    // 29 Sheild
    bool Sheild = false, sheildFrame = false, sheildChange = false;
    float sheildTime = 0;
    // 30 Cry
    bool Cry = false, cryFrame = false, cryChange = false;
    float cryTime = 0;
    // 31 MagicSpall
    bool MagicSpall = false, magicChange = false;
    float magicTime = 0, magicRamp = 0;
    // 32 Vaibrete
    bool Vaibrete = false, vaibreteChange = false, frameVaibrate = false;
    float vaibreteTime = 0;
    kestrune::engine::Vector2 volumeObject{};
    // 33 wind (VolumeLoop)
    bool wind = false, volu = false, windChange = false;
    float tast = 0, windTime = 0;
    // Pushing flag, lowered with the other story loops after a respawn.
    bool PushBox = false;
    // Reset to 1 with a level choice; read by the elevators.
    float EvevatorDisVolume = 1;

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

    // Loop channels, in their order.
    void runLoopChannels();
    void raisedStep(bool& latch, std::initializer_list<int> starts, int first, int second, bool& change,
                    float& time, float period);
    void loweredEnd(bool& latch, int first, int second, bool& change, float& time, float stopDelay);
    void volumes(int first, int second, float volume);
    float listenerDistance(kestrune::engine::Vector2 point) const;
    bool roolerDistance(); // false once the listener is 50 units or more away
    void gearClicks(float dt);
    void bigWheel();
    void vaibrete();
    void clearLoopChannelsForLevelChoice();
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
