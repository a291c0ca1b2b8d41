/*
 * Follows the light puzzle from mirror to plate: a mirror turns the beam, surfaces and stands
 * brighten under it and pass it on, and a heated plate brings a bridge down. The tests call
 * onTriggerEnter and onTriggerExit by hand with the colliders of a tagged beam or boy, then step
 * frames of 1/64 s. Values that build up over time, such as smoothReflect or distroyTime, decide
 * when the next part reacts, so checks sit shortly before and after such a moment. Exits and
 * resets are followed too, since the parts have to return to rest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/EnableChackPoint.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/BridgeDistroyer.h"
#include "mechanisms/ClimbObjects.h"
#include "mechanisms/JointRotatPlatform.h"
#include "mechanisms/LightReflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/LightSoundTrigger.h"
#include "mechanisms/LightTriggers.h"
#include "mechanisms/ResetAndSetPosition.h"
#include "mechanisms/StandedLightReflect.h"
#include "mechanisms/SunRefleckt.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using test::PlatformRig;

// Holds the two visitors the light parts react to, the beam and the boy's sensor. Their colliders
// are handed straight to the handlers, so a test decides on which frame a touch begins and ends.
struct LightRig : PlatformRig {
    engine::Object* beam = nullptr;
    engine::Object* boy = nullptr;
    LightRig() {
        beam = &make("Beam", 0, 0);
        beam->setTag("Sun Light Reflect");
        beam->addComponent<engine::BoxCollider2D>().setTrigger(true);
        boy = &make("Boy Sensor", 0, 0);
        boy->setTag("PalyerTrigger");
        boy->addComponent<engine::BoxCollider2D>().setTrigger(true);
    }
    engine::Collider2D& beamCollider() { return *beam->getComponent<engine::BoxCollider2D>(); }
    double seconds() { return now(); }

    // A lit surface with its child layout: glow first; the line second, its light first and its particles second.
    Kestrune_456::LightReflect& surface(engine::Object*& line, bool checkPoint) {
        // line is handed back through the reference because the tests need its collider and its
        // second child. With checkPoint false the surface has no EnableChackPoint, and
        // LightReflect must work without one.
        auto& s = make("Surface", 5, 0);
        make("Glow", 5, 0, &s).addComponent<engine::SpriteRenderer>();
        line = &make("Line", 5, 0, &s);
        line->addComponent<engine::SpriteRenderer>();
        line->addComponent<engine::BoxCollider2D>();
        make("Light", 5, 0, line).addComponent<engine::Light2D>();
        make("Sparks", 5, 0, line).addComponent<engine::ParticleSystem>();
        if (checkPoint) s.addComponent<Kestrune_456::EnableChackPoint>();
        return s.addComponent<Kestrune_456::LightReflect>();
    }
};

TEST(SunRefleckt, TheBeamTurnsToTwiceTheMirrorOnEveryAxisOnlyWhileTheBoyIsAtIt) {
    struct Case {
        engine::Vector3 mirror;
    };
    // Two pure z turns, one of them negative, then two that tilt x and y as well, so that an axis
    // left out or a lost sign shows up.
    const Case cases[] = {{{0, 0, 10}}, {{0, 0, -25}}, {{4, 6, 12}}, {{-3, 2, 40}}};
    for (const Case& c : cases) {
        LightRig r;
        auto& m = r.make("Mirror", 0, 0);
        r.make("Glow", 0, 0, &m).addComponent<engine::SpriteRenderer>();
        auto& mirror = m.addComponent<Kestrune_456::SunRefleckt>();
        mirror.lightRotat = r.beam;
        r.frames(1);
        m.transform().setEulerAngles(c.mirror);
        r.frames(2);
        EXPECT_NEAR(r.beam->transform().eulerAngles().z, 0, 1e-3f) << "no boy, the beam stays";
        mirror.onTriggerEnter(*r.boy->getComponent<engine::BoxCollider2D>());
        r.frames(1);
        const engine::Vector3 got = r.beam->transform().eulerAngles();
        // The expected values are built from the angles read back, since -25 may return as 335.
        // Doubling either gives the same direction: -50 and 670 both wrap to 310.
        const engine::Vector3 read = m.transform().eulerAngles();
        // fmod keeps the sign of its first argument, so 720 is added to bring negative angles
        // above 0 first.
        auto wrap = [](float a) { return std::fmod(a + 720.0f, 360.0f); };
        EXPECT_NEAR(wrap(got.x), wrap(2 * read.x), 1e-2f);
        EXPECT_NEAR(wrap(got.y), wrap(2 * read.y), 1e-2f);
        EXPECT_NEAR(wrap(got.z), wrap(2 * read.z), 1e-2f);
        r.frames(20);
        EXPECT_GT(mirror.color_.a, 0.0f) << "its glow flickers";
    }
}

TEST(LightReflect, ThePassageAndCheckPointOpenOnlyAfterTheRiseAndCloseWhenTheBeamGoes) {
    LightRig r;
    engine::Object* line = nullptr;
    auto& s = r.surface(line, true);
    s.Sound = true;
    r.frames(1);
    auto* box = line->getComponent<engine::BoxCollider2D>();
    auto* check = s.gameObject().getComponent<Kestrune_456::EnableChackPoint>();
    EXPECT_FALSE(box->enabled());
    s.onTriggerEnter(r.beamCollider());
    const double lit = r.seconds();
    // Everything must stay closed for the first 1.45 s. The 8 frames after the loop add 0.125 s,
    // so the opening has to fall between about 1.45 and 1.58 s after the beam arrives.
    while (r.seconds() - lit < 1.45) {
        r.frames(1);
        ASSERT_FALSE(box->enabled()) << "still rising at " << r.seconds() - lit;
        ASSERT_FALSE(check->Enable);
    }
    // During the rise the alpha is half of smoothReflect, whereas during a fade the two are equal,
    // as the next test shows.
    EXPECT_NEAR(s.LightAbsorColor.a, s.smoothReflect / 2, 1e-5f);
    r.frames(8);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(check->Enable);
    EXPECT_EQ(r.plays(235), 1);
    EXPECT_TRUE(line->transform().child(1)->gameObject().getComponent<engine::ParticleSystem>()->isPlaying());
    s.onTriggerExit(r.beamCollider());
    r.frames(1);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(check->Enable);
    // At a fall of one unit per second, two seconds are enough to bring smoothReflect to exactly 0
    // before the beam returns.
    r.frames(64 * 2);
    EXPECT_EQ(s.smoothReflect, 0.0f);
    s.onTriggerEnter(r.beamCollider());
    r.frames(1);
    EXPECT_EQ(r.plays(235), 2) << "lit again, it sounds again";
}

TEST(LightReflect, ABeamLeavingDuringTheRiseFadesFromWhereItWasAndOpensNothing) {
    LightRig r;
    engine::Object* line = nullptr;
    auto& s = r.surface(line, false);
    r.frames(1);
    s.onTriggerEnter(r.beamCollider());
    r.frames(48); // 0.75 s
    const float reached = s.smoothReflect;
    // The rise runs at one unit per second. The tolerance of 0.02 is a little more than one frame,
    // 0.0156.
    EXPECT_NEAR(reached, 0.75f, 0.02f);
    s.onTriggerExit(r.beamCollider());
    r.frames(1);
    // One frame after the exit the value is one step below the point the rise had reached, so the
    // fade neither starts from full light nor drops straight to 0.
    EXPECT_NEAR(s.smoothReflect, reached - PlatformRig::kDt, 1e-5f);
    EXPECT_NEAR(s.LightAbsorColor.a, s.smoothReflect, 1e-5f);
    r.frames(64);
    EXPECT_EQ(s.smoothReflect, 0.0f);
    EXPECT_FALSE(line->getComponent<engine::BoxCollider2D>()->enabled());
}

TEST(StandedLightReflect, PassesTheLightOnAfterItsRiseAndTakesItBackWhenTheBeamLeaves) {
    LightRig r;
    engine::Object* line = nullptr;
    auto& target = r.surface(line, false);
    auto& st = r.make("Stand", 2, 0);
    r.make("Glow", 2, 0, &st).addComponent<engine::SpriteRenderer>();
    auto& stand = st.addComponent<Kestrune_456::StandedLightReflect>();
    stand.StandLightReflect = &target;
    r.frames(1);
    // The beam is given to the stand alone. The surface gets no enter call, so its LightFace has
    // to come from the stand.
    stand.onTriggerEnter(r.beamCollider());
    r.frames(56); // 0.875 s: still rising
    EXPECT_FALSE(target.LightFace);
    r.frames(4);
    EXPECT_TRUE(target.LightFace);
    stand.onTriggerExit(r.beamCollider());
    // No frame runs between the exit and these checks, so the handler itself has to clear the flag
    // on the stand and on its target.
    EXPECT_FALSE(target.LightFace);
    EXPECT_FALSE(stand.LightFace);
}

// Adds a bridge whose plate sits two levels below it, under a holder, with the plate's glow as a
// child of the plate. The things that react to the fall are linked before the closing frame, so
// the bridge already has them when it first runs.
struct PlateRig : LightRig {
    Kestrune_456::LightTriggers* plate = nullptr;
    Kestrune_456::BridgeDistroyer* bridge = nullptr;
    Kestrune_456::RefreshScript* refresh = nullptr;
    Kestrune_456::ClimbObjects* log = nullptr;
    Kestrune_456::JointRotatPlatform* drawbridge = nullptr;
    engine::SpriteRenderer* ropePiece = nullptr;
    PlateRig() {
        auto& b = make("Bridge", 10, 0);
        refresh = &b.addComponent<Kestrune_456::RefreshScript>();
        bridge = &b.addComponent<Kestrune_456::BridgeDistroyer>();
        auto& holder = make("Holder", 10, 0, &b);
        auto& p = make("Plate", 10, 0, &holder);
        p.addComponent<engine::SpriteRenderer>();
        make("Glow", 10, 0, &p).addComponent<engine::SpriteRenderer>();
        plate = &p.addComponent<Kestrune_456::LightTriggers>();
        plate->Speed = 4;
        log = &make("Log", 12, 2).addComponent<Kestrune_456::ClimbObjects>();
        drawbridge = &make("Drawbridge", 14, 0).addComponent<Kestrune_456::JointRotatPlatform>();
        ropePiece = &make("Rope Piece", 13, 1).addComponent<engine::SpriteRenderer>();
        bridge->climbOb = log;
        bridge->rotatPlatform = drawbridge;
        bridge->plateTrigger = plate;
        bridge->ropePess = ropePiece;
        frames(1);
    }
};

TEST(LightTriggers, HeatedThroughTheBridgeFallsOnceAndTheResetPutsPlateAndBridgeBack) {
    PlateRig r;
    r.plate->onTriggerEnter(r.beamCollider());
    int frames = 0;
    // The limit of 30 s ends the loop if the plate never gets hot enough, and the assertion after
    // it then stops the test before the fall is looked at.
    while (!r.plate->ReadyToDestroy && frames < 64 * 30) {
        r.frames(1);
        ++frames;
    }
    ASSERT_TRUE(r.plate->ReadyToDestroy);
    EXPECT_TRUE(r.hub->MetalFeri == false);
    // The plate just reports that it is ready. The bridge picks this up within one more frame,
    // drops the log and the drawbridge and hides the rope piece.
    r.frames(1);
    EXPECT_TRUE(r.log->Drop);
    EXPECT_TRUE(r.drawbridge->dropBridge);
    EXPECT_FALSE(r.ropePiece->enabled());
    EXPECT_EQ(r.plays(230), 1);
    r.frames(30);
    EXPECT_EQ(r.plays(230), 1) << "once";
    // The flag works as a request: finding it clear two frames later shows that it was taken. The
    // plate has to be at its resting values again, 0.2 for colorBlover and 0 for distroyTime, and
    // Action has to be clear, or the bridge would still count as fallen.
    r.refresh->ResetScript = true;
    r.frames(2);
    EXPECT_FALSE(r.refresh->ResetScript);
    EXPECT_FALSE(r.log->Drop);
    EXPECT_TRUE(r.log->reset);
    EXPECT_FALSE(r.drawbridge->dropBridge);
    EXPECT_TRUE(r.ropePiece->enabled());
    EXPECT_FALSE(r.plate->ReadyToDestroy);
    EXPECT_FLOAT_EQ(r.plate->colorBlover, 0.2f);
    EXPECT_FLOAT_EQ(r.plate->distroyTime, 0.0f);
    EXPECT_FALSE(r.bridge->Action);
}

TEST(LightTriggers, APlateThatLosesTheBeamCoolsGlowFirstThenBackToGrey) {
    PlateRig r;
    r.plate->onTriggerEnter(r.beamCollider());
    while (r.plate->distroyTime < 0.8f) r.frames(1);
    // Heating stops at 0.8, which has to leave the plate short of ready; past that point the
    // bridge would react and there would be no cooling to watch.
    ASSERT_FALSE(r.plate->ReadyToDestroy);
    EXPECT_TRUE(r.hub->MetalFeri);
    r.plate->onTriggerExit(r.beamCollider());
    const float white = r.plate->colorBlover;
    EXPECT_GT(white, 0.8f);
    // Cooling has two stages. While distroyTime runs down, colorBlover must keep the exact value
    // it had at the exit, and it sinks back to 0.2 after that. The bound of 0.1 ends the loop
    // before the second stage can begin.
    while (r.plate->distroyTime > 0.1f) {
        r.frames(1);
        ASSERT_FLOAT_EQ(r.plate->colorBlover, white) << "the glow cools first";
    }
    EXPECT_FALSE(r.hub->MetalFeri) << "the heat loop goes with the beam";
    r.frames(64 * 10);
    EXPECT_NEAR(r.plate->colorBlover, 0.2f, 1e-3f);
    EXPECT_FALSE(r.bridge->Action);
}

TEST(ResetAndSetPosition, TheHandLightFollowsFlashesFadesAndTheResetLaysItBack) {
    LightRig r;
    auto& o = r.make("Hand Light", 3, 1);
    auto& light = o.addComponent<engine::Light2D>();
    // The reset has to bring back these two values, so they are set before the first frame and
    // differ from the 10 of the flash.
    light.intensity = 0.6f;
    light.outerRadius = 2.0f;
    o.addComponent<engine::Rigidbody2D>();
    auto& glow = r.make("Light Glow", 3, 1, &o).addComponent<engine::SpriteRenderer>();
    auto& sound = r.make("Light Sound", 0, 0).addComponent<Kestrune_456::LightSoundTrigger>();
    auto& hand = o.addComponent<Kestrune_456::ResetAndSetPosition>();
    hand.lightSound_1 = &sound;
    auto& palm = r.make("Palm", 8, 2);
    r.frames(1);
    hand.SetParentPosition(&palm.transform(), true);
    r.frames(1);
    EXPECT_NEAR(o.transform().position().x, 8, 1e-4f) << "it sits in the hand";
    EXPECT_TRUE(o.getComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_EQ(r.plays(123), 1);
    EXPECT_FLOAT_EQ(light.intensity, 10.0f);
    r.frames(64 * 2);
    // From 10 down by 1.5 a second leaves 7 after two seconds. The tolerance of 0.05 allows for
    // about two frames, at 0.023 each.
    EXPECT_NEAR(hand.lightPower, 10.0f - 1.5f * 2, 0.05f) << "it dims by 1.5 a second";
    EXPECT_NEAR(light.outerRadius, hand.lightPower, 1e-5f);
    // 10 / 1.5 is about 6.7 s, so nine seconds in total end at exactly 0. The two seconds that
    // follow are for the glow's own fade.
    r.frames(64 * 7);
    EXPECT_EQ(hand.lightPower, 0.0f);
    r.frames(64 * 2);
    EXPECT_EQ(glow.color.a, 0.0f) << "then its glow fades out";
    EXPECT_FALSE(hand.move);
    sound.frame = false;
    // The checks come after three resets in a row with no frame between them, and the start values
    // written back must still be those from before the flash.
    for (int i = 0; i < 3; ++i) hand.ResetValue();
    EXPECT_NEAR(o.transform().position().x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(light.intensity, 0.6f);
    EXPECT_FLOAT_EQ(light.outerRadius, 2.0f);
    EXPECT_EQ(glow.color.a, 1.0f);
    EXPECT_TRUE(sound.frame);
    EXPECT_FALSE(hand.moveFrame);
}

} // namespace
