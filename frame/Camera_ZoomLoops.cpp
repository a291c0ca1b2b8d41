// Loop channels of the sound hub: flags raised by mechanisms and story components, turned into
// two-sound ping-pong loops with start clips, end clips, volume ramps and distance volumes.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "frame/Camera_Zoom.h"

using kestrune::engine::Mathf;
using kestrune::engine::Sequence;
using kestrune::engine::Vector2;
using kestrune::engine::WaitForSeconds;

namespace Kestrune_456 {

namespace {
constexpr float kDelayedStop = 0.5f;
} // namespace

void Camera_Zoom::raisedStep(bool& latch, std::initializer_list<int> starts, int first, int second, bool& change,
                             float& time, float period) {
    if (!latch) {
        for (int s : starts) Play(s);
        latch = true;
    }
    LoopSound(first, second, change, period, time, false);
}

void Camera_Zoom::loweredEnd(bool& latch, int first, int second, bool& change, float& time, float stopDelay) {
    change = false;
    time = 0;
    if (stopDelay > 0) {
        startSequence(stopLater(first, stopDelay));
        startSequence(stopLater(second, stopDelay));
    } else {
        Stop(first);
        Stop(second);
    }
    latch = false;
}

void Camera_Zoom::volumes(int first, int second, float volume) {
    Volume(first, volume);
    Volume(second, volume);
}

float Camera_Zoom::listenerDistance(Vector2 point) const {
    return Vector2::Distance(Vector2(transform().position()), point);
}

bool Camera_Zoom::roolerDistance() {
    const float r = listenerDistance(RoolerVolumrOb) * 0.02f - 1.0f;
    if (r < 0) {
        roolerDistanceVolume = std::fabs(r);
        return true;
    }
    return false;
}

Sequence Camera_Zoom::roolerWait() {
    co_await WaitForSeconds(3);
    roolerWaitPassed = true;
}

void Camera_Zoom::gearClicks(float dt) {
    gearSpeed += GearClickEffect * dt;
    const float n = Mathf::Round(gearSpeed);
    if (n == 1 && gearClick == 0) {
        Play(42);
        gearClick = 1;
    } else if (n == 2 && gearClick == 1) {
        Play(43);
        gearClick = 2;
    } else if (n == 3 && gearClick == 2) {
        Play(44);
        gearClick = 3;
    } else if (n >= 4) {
        if (gearClick == 3) Play(45);
        gearClick = 0;
        gearSpeed = 0;
    }
}

void Camera_Zoom::bigWheel() {
    if (BigWheel) {
        if (!bigWheelFrame) {
            Play(202);
            Play(203);
            bigWheelFrame = true;
        }
        LoopSound(204, 203, BigWheelChange, 6.4f, BigWheelTime, false);
        LoopSound(201, 202, BigWheelChange2, 2.2f, BigWheelTime2, false);
        if (WheelVolume < 1) {
            volumes(204, 203, WheelVolume);
            volumes(202, 201, 0.2f * WheelVolume);
        }
    } else if (bigWheelFrame) {
        BigWheelChange = BigWheelChange2 = false;
        BigWheelTime = BigWheelTime2 = 0;
        Stop(204);
        Stop(203);
        Stop(201);
        Stop(202);
        bigWheelFrame = false;
    }
    volumes(197, 198, 0.05f * BigWheelAndPlayerDistanceVolume);
    volumes(199, 200, 0.6f * BigWheelAndPlayerDistanceVolume);
}

void Camera_Zoom::vaibrete() {
    // This loop always takes turns; the flag only decides whether it is heard.
    LoopSound(110, 111, vaibreteChange, 7.0f, vaibreteTime, false);
    if (Vaibrete) {
        const float d = listenerDistance(volumeObject);
        if (d < 20) {
            volumes(110, 111, std::fabs((d - 20) * 0.028f));
            frameVaibrate = true;
        }
    } else if (frameVaibrate) {
        volumes(110, 111, 0);
        vaibreteChange = false;
        vaibreteTime = 0;
        frameVaibrate = false;
    }
}

void Camera_Zoom::runLoopChannels() {
    const float dt = time().deltaTime();
    // A ramp channel starts its clip when its volume is 0; with time frozen the volume cannot
    // leave 0, and the clip would restart every frame.
    const bool running = dt > 0;

    // 1-5: plain channels.
    if (GearLoop) raisedStep(gearLoopFrame, {283}, 282, 283, gearLoopChange, gearLoopTime, 5.3f);
    else if (gearLoopFrame) loweredEnd(gearLoopFrame, 282, 283, gearLoopChange, gearLoopTime, 0);

    if (LittleStone) raisedStep(LittleStoneFrame, {275, 277}, 276, 277, LittleStoneChanger, LittleStoneTime, 3.7f);
    else if (LittleStoneFrame) loweredEnd(LittleStoneFrame, 276, 277, LittleStoneChanger, LittleStoneTime, 0);

    if (WoodSlid) raisedStep(woodSlidFrame, {273, 271}, 272, 271, woodSlidChange, woodSlidTime, 3.9f);
    else if (woodSlidFrame) {
        loweredEnd(woodSlidFrame, 272, 271, woodSlidChange, woodSlidTime, 0.2f);
        Play(274);
    }

    if (MediamStoneMoveUpVolume)
        raisedStep(MediamStoneMoveFrame, {264}, 263, 264, MediamStoneMoveChanger, MediamStoneMoveTime, 3.4f);
    else if (MediamStoneMoveFrame)
        loweredEnd(MediamStoneMoveFrame, 263, 264, MediamStoneMoveChanger, MediamStoneMoveTime, 0);

    if (RoolorElevator) raisedStep(roolorElevatorFrame, {260}, 259, 260, roolorElevatorChange, roolorElevatorTime, 7.6f);
    else if (roolorElevatorFrame) loweredEnd(roolorElevatorFrame, 259, 260, roolorElevatorChange, roolorElevatorTime, 0);

    // 6-8: the roller machine, heard within 50 units of its point. Out of range, the remembered
    // volume serves this frame and the flag clears itself.
    if (RoolerGear) {
        const bool inRange = roolerDistance();
        if (!roolerGearFrame) roolerGearVolume = 0;
        raisedStep(roolerGearFrame, {258}, 257, 258, roolerGearChange, roolerGearTime, 6.1f);
        roolerGearVolume = Mathf::MoveTowards(roolerGearVolume, 0.7f * roolerDistanceVolume, 0.3f * dt);
        volumes(257, 258, roolerGearVolume);
        if (!inRange) RoolerGear = false;
    } else if (roolerGearFrame) {
        loweredEnd(roolerGearFrame, 257, 258, roolerGearChange, roolerGearTime, 0);
    }

    if (DustVolume) {
        const bool inRange = roolerDistance();
        if (!dustVolumeFrame) {
            dustVolumeVolume = 0;
            volumes(261, 262, 0);
            raisedStep(dustVolumeFrame, {262}, 261, 262, dustVolumeChange, dustVolumeTime, 1.9f);
        } else {
            raisedStep(dustVolumeFrame, {262}, 261, 262, dustVolumeChange, dustVolumeTime, 1.9f);
            dustVolumeVolume = Mathf::MoveTowards(dustVolumeVolume, 0.5f * roolerDistanceVolume, 0.3f * dt);
            volumes(261, 262, dustVolumeVolume);
        }
        if (!inRange) DustVolume = false;
    } else if (dustVolumeFrame) {
        loweredEnd(dustVolumeFrame, 261, 262, dustVolumeChange, dustVolumeTime, 0);
    }

    if (Rooler && transform().position().x > 1080) Rooler = false;
    if (Rooler) {
        if (!roolerWaitPassed) {
            if (!roolerWaitStarted) {
                roolerWaitStarted = true;
                roolerWaitId = startSequence(roolerWait());
            }
        } else {
            const bool inRange = roolerDistance();
            if (!roolerFrame) {
                roolerVolume = 0;
                volumes(255, 256, 0);
                raisedStep(roolerFrame, {256}, 255, 256, roolerChange, roolerTime, 6.5f);
            } else {
                raisedStep(roolerFrame, {256}, 255, 256, roolerChange, roolerTime, 6.5f);
                roolerVolume = Mathf::MoveTowards(roolerVolume, roolerDistanceVolume, 1.0f * dt);
                volumes(255, 256, roolerVolume);
            }
            if (!inRange) Rooler = false;
        }
    } else if (roolerFrame) {
        loweredEnd(roolerFrame, 255, 256, roolerChange, roolerTime, 0);
    }

    // 9: gear clicks.
    if (GearEffect) gearClicks(dt);

    // 10: the hot metal ferry fades in to 0.6 and keeps looping while it fades out.
    if (MetalFeri) {
        if (heatVolume <= 0 && running) {
            heatVolume = 0;
            volumes(243, 244, 0);
            Play(244);
            heatFrame = true;
        }
        heatVolume = Mathf::Min(0.6f, heatVolume + 0.1f * dt);
        volumes(243, 244, heatVolume);
        LoopSound(243, 244, heatChanger, 1.1f, heatTime, false);
    } else if (heatFrame) {
        heatVolume -= 0.1f * dt;
        if (heatVolume <= 0) {
            heatVolume = 0;
            heatChanger = false;
            heatTime = 0;
            Stop(243);
            Stop(244);
            heatFrame = false;
        } else {
            volumes(243, 244, heatVolume);
            LoopSound(243, 244, heatChanger, 1.1f, heatTime, false);
        }
    }

    // 11: falling dust, louder with the listener's x distance from where it was set off.
    if (DustFalling) {
        const bool first = !dustFallingFrame;
        raisedStep(dustFallingFrame, {234}, 233, 234, dustFallingChange, dustFallingTime, 1.87f);
        if (!first) {
            const float x = transform().position().x;
            volumes(233, 234, std::fabs(std::fabs(x - dustFallingPos) - dustFallingVolume) * 0.02f);
        }
    } else if (dustFallingFrame) {
        loweredEnd(dustFallingFrame, 233, 234, dustFallingChange, dustFallingTime, 0);
    }

    // 12-14.
    if (ScorpionChasingSound) raisedStep(scorpionFrame, {232}, 231, 232, scorpionChange, scorpionTime, 3.5f);
    else if (scorpionFrame) loweredEnd(scorpionFrame, 231, 232, scorpionChange, scorpionTime, 0);

    if (BigStoneLift) raisedStep(bigStoneLiftFrame, {189, 187}, 186, 187, bigStoneLiftChange, bigStoneLiftTime, 3.7f);
    else if (bigStoneLiftFrame)
        loweredEnd(bigStoneLiftFrame, 186, 187, bigStoneLiftChange, bigStoneLiftTime, kDelayedStop);

    if (MediamStoneLift)
        raisedStep(MediamStoneLiftFrame, {52}, 51, 52, MediamStoneLiftChange, MediamStoneLiftTime, 3.4f);
    else if (MediamStoneLiftFrame)
        loweredEnd(MediamStoneLiftFrame, 51, 52, MediamStoneLiftChange, MediamStoneLiftTime, kDelayedStop);

    // 15-16: the small wooden lifts.
    if (SmollWoodLiftVolumeBool) {
        raisedStep(SmollWoodLiftVolumeFrame, {245}, 246, 245, smollWoodLiftVolumeChange, smollWoodLiftVolumeTime, 6.7f);
        volumes(245, 246, SmollWoodLiftVolume);
    } else if (SmollWoodLiftVolumeFrame) {
        loweredEnd(SmollWoodLiftVolumeFrame, 246, 245, smollWoodLiftVolumeChange, smollWoodLiftVolumeTime,
                   kDelayedStop);
        Volume(247, SmollWoodLiftVolume - 0.2f);
        Play(247);
    }

    if (SmollWoodLift) {
        if (!smollWoodLiftFrame) volumes(48, 49, 0.1f);
        raisedStep(smollWoodLiftFrame, {48}, 49, 48, smollWoodLiftChange, smollWoodLiftTime, 6.7f);
    } else if (smollWoodLiftFrame) {
        loweredEnd(smollWoodLiftFrame, 49, 48, smollWoodLiftChange, smollWoodLiftTime, kDelayedStop);
        Play(50);
    }

    // 17-18.
    bigWheel();

    if (Gear && !gearFrame) {
        Play(196);
        gearFrame = true;
    } else if (!Gear && gearFrame) {
        Stop(196);
        gearFrame = false;
    }

    // 19-21: ramps.
    if (BassMove) {
        if (bassMoveVolume <= 0 && running) {
            bassMoveVolume = 0;
            volumes(192, 193, 0);
            Play(193);
        }
        if (bassMoveVolume <= 0.4f) bassMoveVolume += 0.2f * dt;
        volumes(192, 193, bassMoveVolume);
        LoopSound(192, 193, bassMoveChange, 4.2f, bassMoveTime, false);
    } else if (bassMoveVolume > 0) {
        bassMoveVolume = 0;
        LoopSound(192, 193, bassMoveChange, 0, bassMoveTime, false);
    }

    if (Slide) {
        if (slideVolume <= 0 && running) {
            slideVolume = 0;
            volumes(184, 185, 0);
            Play(185);
        }
        if (slideVolume <= 0.1f) slideVolume += 0.2f * dt;
        volumes(184, 185, slideVolume);
        LoopSound(184, 185, slideChanger, 1.8f, slideTime, false);
    } else if (slideVolume > 0) {
        slideVolume = 0;
        LoopSound(184, 185, slideChanger, 0, slideTime, false);
    }

    if (RolerWall) {
        if (rolerWallVolume <= 0 && running) {
            rolerWallVolume = 0;
            Volume(178, 0);
            Play(178);
        }
        rolerWallVolume = Mathf::Min(1.0f, rolerWallVolume + 0.2f * dt);
        Volume(178, rolerWallVolume);
    } else if (rolerWallVolume > 0 || isPlaying(178)) {
        // The respawn clears this volume along with the flag; the sound must still end.
        rolerWallVolume = 0;
        Stop(178);
    }

    // 22: the last music starts at 0.3; raised again while fading, it climbs back slowly.
    if (LastMusic) {
        if (lastMusicVolume <= 0 && running) {
            lastMusicVolume = 0.3f;
            volumes(168, 169, 0.3f);
            Play(168);
        }
        if (lastMusicVolume < 0.3f) lastMusicVolume += 0.01f * dt;
        volumes(169, 168, lastMusicVolume);
        LoopSound(169, 168, lastMusicChange, 41.3f, lastMusicTime, false);
    } else if (lastMusicVolume > 0) {
        lastMusicVolume -= 0.1f * dt;
        if (lastMusicVolume <= 0) {
            lastMusicVolume = 0;
            LoopSound(169, 168, lastMusicChange, 0, lastMusicTime, false);
        } else {
            volumes(169, 168, lastMusicVolume);
            LoopSound(169, 168, lastMusicChange, 41.3f, lastMusicTime, false);
        }
    }

    // 23: one clip per rise.
    if (ReturnPlatform && !returnPlatformFrame) {
        Play(167);
        returnPlatformFrame = true;
    } else if (!ReturnPlatform) {
        returnPlatformFrame = false;
    }

    // 24: soul and heartbeat fade in to 0.5 and out again.
    if (SoulAndHartbeat) {
        if (soulVolume <= 0 && running) {
            soulVolume = 0;
            volumes(163, 164, 0);
            Play(164);
        }
        if (soulVolume < 0.5f) soulVolume += 0.1f * dt;
        volumes(163, 164, soulVolume);
        LoopSound(163, 164, soulChange, 5.0f, soulTime, false);
    } else if (soulVolume > 0) {
        soulVolume -= 0.1f * dt;
        if (soulVolume < 0) {
            soulVolume = 0;
            LoopSound(163, 164, soulChange, 0, soulTime, false);
        } else {
            volumes(163, 164, soulVolume);
            LoopSound(163, 164, soulChange, 5.0f, soulTime, false);
        }
    }

    // 25-26.
    if (Drums) raisedStep(drumFrame, {162}, 161, 162, drumChange, drumTime, 5.67f);
    else if (drumFrame) loweredEnd(drumFrame, 161, 162, drumChange, drumTime, 0);

    if (Laser) raisedStep(laserFrame, {157, 159}, 158, 159, laserChange, laserTime, 5.3f);
    else if (laserFrame) {
        Play(160);
        loweredEnd(laserFrame, 158, 159, laserChange, laserTime, kDelayedStop);
    }

    // 27: the evil spell, with its one-shot echo.
    if (EvilSpalle) {
        if (evilVolume <= 0 && running) {
            evilVolume = 0;
            volumes(153, 154, 0);
            Play(154);
        }
        evilVolume = Mathf::Min(1.0f, evilVolume + 0.5f * dt);
        volumes(153, 154, evilVolume);
        LoopSound(153, 154, evilChange, 17.7f, evilTime, false);
    } else if (evilVolume > 0) {
        evilVolume -= 1.5f * dt;
        if (evilVolume < 0) {
            evilVolume = 0;
            LoopSound(153, 154, evilChange, 0, evilTime, false);
        } else {
            volumes(153, 154, evilVolume);
            LoopSound(153, 154, evilChange, 17.7f, evilTime, false);
        }
    }
    if (Acho && evilVolume > 0 && evilTime > 6.2f) {
        Play(170);
        Acho = false;
    }

    // 28-30.
    if (ImageMagic) raisedStep(imageMagicFrame, {144, 145}, 143, 144, imageMagicChange, imageMagicTime, 8.2f);
    else if (imageMagicFrame) {
        Play(146);
        loweredEnd(imageMagicFrame, 143, 144, imageMagicChange, imageMagicTime, kDelayedStop);
    }

    if (Sheild) raisedStep(sheildFrame, {150}, 149, 150, sheildChange, sheildTime, 4.4f);
    else if (sheildFrame) loweredEnd(sheildFrame, 149, 150, sheildChange, sheildTime, 0);

    if (Cry) raisedStep(cryFrame, {64}, 61, 64, cryChange, cryTime, 18.4f);
    else if (cryFrame) loweredEnd(cryFrame, 61, 64, cryChange, cryTime, 0);

    // 31: the magic spell carries the evil spell with it.
    if (MagicSpall) {
        if (magicRamp <= 0 && running) {
            magicRamp = 0;
            volumes(134, 135, 0);
            Play(135);
            EvilSpalle = true;
        }
        magicRamp = Mathf::Min(7.0f, magicRamp + dt);
        volumes(134, 135, 0.1f * magicRamp);
        LoopSound(134, 135, magicChange, 8.7f, magicTime, false);
    } else if (magicRamp > 0) {
        EvilSpalle = false;
        magicRamp -= dt;
        if (magicRamp <= 0) {
            magicRamp = 0;
            magicChange = false;
            magicTime = 0;
            Stop(134);
            Stop(135);
        } else {
            volumes(134, 135, 0.1f * magicRamp);
            LoopSound(134, 135, magicChange, 8.7f, magicTime, false);
        }
    }

    // 32-33.
    vaibrete();
    VolumeLoop(wind, volu);
}

void Camera_Zoom::clearLoopChannelsForLevelChoice() {
    // A level choice leaves these as they were: the drums, the heat pair and latch, the gear clicks' flag, the
    // wind ramp, the slide's flag and pair, the small lift's latch, the little stone, the medium stone lift and
    // the medium stone move's flag and pair, the gear loop's latch and the big wheel's second pair.
    GearLoop = gearLoopChange = false;
    gearLoopTime = 0;
    LittleStoneTime = 0;
    WoodSlid = woodSlidFrame = woodSlidChange = false;
    woodSlidTime = 0;
    MediamStoneMoveFrame = false;
    MediamStoneMoveTime = 0;
    RoolorElevator = roolorElevatorFrame = roolorElevatorChange = false;
    roolorElevatorTime = 0;
    roolerDistanceVolume = 0;
    RoolerGear = roolerGearFrame = roolerGearChange = false;
    roolerGearTime = roolerGearVolume = 0;
    DustVolume = dustVolumeFrame = dustVolumeChange = false;
    dustVolumeTime = dustVolumeVolume = 0;
    Rooler = roolerFrame = roolerChange = false;
    roolerTime = roolerVolume = 0;
    // A wait still running would otherwise count as passed for the next level.
    if (roolerWaitStarted && !roolerWaitPassed) stopSequence(roolerWaitId);
    roolerWaitStarted = roolerWaitPassed = false;
    gearSpeed = 0;
    gearClick = 0;
    MetalFeri = false;
    heatTime = heatVolume = 0;
    DustFalling = dustFallingFrame = dustFallingChange = false;
    dustFallingTime = 0;
    ScorpionChasingSound = scorpionFrame = scorpionChange = false;
    scorpionTime = 0;
    BigStoneLift = bigStoneLiftFrame = bigStoneLiftChange = false;
    bigStoneLiftTime = 0;
    MediamStoneLiftTime = 0;
    SmollWoodLiftVolumeBool = smollWoodLiftVolumeChange = false;
    smollWoodLiftVolumeTime = 0;
    SmollWoodLift = smollWoodLiftFrame = smollWoodLiftChange = false;
    smollWoodLiftTime = 0;
    BigWheel = bigWheelFrame = BigWheelChange = false;
    BigWheelTime = 0;
    Gear = gearFrame = false;
    BassMove = bassMoveChange = false;
    bassMoveTime = bassMoveVolume = 0;
    slideTime = slideVolume = 0;
    RolerWall = false;
    rolerWallVolume = 0;
    LastMusic = lastMusicChange = false;
    lastMusicTime = lastMusicVolume = 0;
    ReturnPlatform = returnPlatformFrame = false;
    SoulAndHartbeat = soulChange = false;
    soulTime = soulVolume = 0;
    drumTime = 0;
    Laser = laserFrame = laserChange = false;
    laserTime = 0;
    EvilSpalle = evilChange = Acho = false;
    evilTime = evilVolume = 0;
    ImageMagic = imageMagicFrame = imageMagicChange = false;
    imageMagicTime = 0;
    Sheild = sheildFrame = sheildChange = false;
    sheildTime = 0;
    Cry = cryFrame = cryChange = false;
    cryTime = 0;
    MagicSpall = magicChange = false;
    magicTime = magicRamp = 0;
    Vaibrete = vaibreteChange = false;
    vaibreteTime = 0;
    wind = windChange = false;
    windTime = 0;
    PushBox = false;
}

} // namespace Kestrune_456
