/*
 * Steps plates, arrows, swinging killers and levers by hand and checks their delays, flights, hits
 * and resets. PlateRig makes plates whose arrows come from text templates, and KillerRig makes a
 * killer with its strike points and climb box. Tests press a plate by passing a collider to
 * onTriggerEnter(), or work a lever with ZoneStay(); repeated FixedUpdateMe() calls then release
 * what is linked to it. A step lasts 1/64 s, so 64 * n steps are n seconds.
 */
#include "hazards/GrundTriggerSwitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/TemplateLibrary.h"
#include "hazards/KillingArrows_.h"
#include "hazards/SwingKiller.h"
#include "mechanisms/Gear_And_Switch.h"
#include "tests/hazards/HazardRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::GrundTriggerSwitch;
using Kestrune_456::KillingArrows_;
using Kestrune_456::SwingKiller;

// An arrow as the scenes make it: sprite, trigger box and own body, tag "Trow Arrow", its tip in front.
constexpr const char* kArrow = R"({"objects":[
  {"id":1,"name":"Arrow","tag":"Trow Arrow","components":[
    {"type":"Rigidbody2D","fields":{"bodyType":1}},
    {"type":"BoxCollider2D","fields":{"size":[0.8,0.1],"isTrigger":true}},
    {"type":"SpriteRenderer","fields":{"size":[0.8,0.06]}},
    {"type":"KillingArrows_"}]},
  {"id":2,"name":"Tip","parent":1,"position":[-0.45,0,0],"components":[{"type":"SpriteRenderer","fields":{"size":[0.1,0.1]}}]}]})";
// Has the tag and the component of the full arrow but no child object, so the template loads and
// only the tip is lacking.
constexpr const char* kNoTip = R"({"objects":[{"id":1,"name":"Arrow","tag":"Trow Arrow","components":[{"type":"KillingArrows_"}]}]})";

struct PlateRig : test::HazardRig {
    std::shared_ptr<engine::TemplateLibrary> templates =
        std::make_shared<engine::TemplateLibrary>("/nonexistent-kestrune-templates");
    engine::Object* boy = nullptr;

    PlateRig() {
        world().setTemplateSource(templates);
        templates->addFromText("arrow", kArrow);
        templates->addFromText("arrow-without-tip", kNoTip);
        // The boy hangs at y 10, well clear of plates at y 0, so a plate is pressed when a test
        // passes his collider and not by an overlap.
        boy = &sensor("Boy", {0, 10, 0}, {0.3f, 0.3f});
    }
    engine::Collider2D& boySensor() { return *boy->getComponent<engine::BoxCollider2D>(); }
    // A plate at (0, 0) whose volley of `arrows` flies left from (10, 1).
    GrundTriggerSwitch& plate(int arrows, const char* templateName = "arrow", float delay = 0.25f) {
        auto& o = sensor("Plate", {0, 0, 0}, {1, 0.3f}, "Untagged");
        // The object is off while the fields are set and comes on last, so the plate starts up
        // with its final template, count, position and delay. Switching it on earlier could build
        // a volley from the defaults.
        o.setActive(false);
        auto& p = o.addComponent<GrundTriggerSwitch>();
        p.Arrows.FlyArrows = {templateName};
        p.Arrows.howManyArrows = arrows;
        p.Arrows.setPosition = {10, 1};
        p.Arrows.TimeForLateTrigger = delay;
        o.setActive(true);
        return p;
    }
    // The plate acts first and the world steps after it, once each per round, so the plate's
    // timers and the physics stay on the same count. Only `p` is called; another plate moves only
    // if `p` passes the step on.
    void step(GrundTriggerSwitch& p, int n) {
        for (int i = 0; i < n; ++i) {
            p.FixedUpdateMe();
            steps(1);
        }
    }
    // `i` must be below the size of `child`, which is empty when the volley could not be built.
    static KillingArrows_& arrow(GrundTriggerSwitch& p, size_t i) {
        return *p.child[i]->gameObject().getComponent<KillingArrows_>();
    }
};

TEST(GrundTriggerSwitch, APressedPlateLoosesItsVolleyForExactlyFourSeconds) {
    PlateRig rig;
    GrundTriggerSwitch& p = rig.plate(3);
    rig.steps(1);
    ASSERT_EQ(p.child.size(), 3u);
    // Index 2 is two gaps up: 2 * 0.4 = 0.8, measured from the volley's parent and not from the
    // world's origin.
    EXPECT_NEAR(p.child[2]->localPosition().y, 0.8f, 1e-5f) << "arrows 0.4 apart along the volley's y";
    // Waiting, the plate is deaf.
    p.Arrows.Wait = true;
    p.onTriggerEnter(rig.boySensor());
    rig.step(p, 60);
    EXPECT_FALSE(p.trigger);
    EXPECT_FALSE(PlateRig::arrow(p, 0).iamTraval);
    p.Arrows.Wait = false;
    p.onTriggerEnter(rig.boySensor());
    EXPECT_TRUE(p.enableButton);
    // The delay of 0.25 s is 16 steps of 1/64 s. After 15 steps the volley must still be held, and
    // two more take it past the limit.
    rig.step(p, 15);
    EXPECT_FALSE(p.arrowUpdate) << "released after its delay";
    rig.step(p, 2);
    EXPECT_TRUE(p.arrowUpdate);
    EXPECT_TRUE(PlateRig::arrow(p, 1).iamTraval);
    // Six seconds is longer than the flight, so the count of 256 (4 * 64) shows that the volley
    // stopped by itself and not because the loop ended.
    rig.step(p, 64 * 6);
    EXPECT_EQ(p.volleySteps(), 256) << "4 s of 1/64 s steps";
    EXPECT_FALSE(p.arrowUpdate);
    const KillingArrows_& a = PlateRig::arrow(p, 0);
    // A Speed of 8 gives 8 * 3 * 4 = 96 units, and 9 gives 108, measured from the start at x 10.
    EXPECT_NEAR(10.0f - p.child[0]->position().x, a.Speed * 3 * 4, 1e-2f) << "nothing in the way: each flies 4 s and stays";
    EXPECT_TRUE(a.Speed == 8 || a.Speed == 9);
    EXPECT_EQ(rig.record->count(test::HubRig::Kind::Play, test::HubRig::clip(a.SoundIndex1)) > 0, true);
    EXPECT_GE(a.SoundIndex1, 96);
    EXPECT_LE(a.SoundIndexHit, 104);
}

TEST(GrundTriggerSwitch, ArrowsStickInWhatTheyHitAndMoveWithABox) {
    PlateRig rig;
    rig.wall("Wall", {6, 1, 0}, {0.5f, 4});
    // The box covers y 1.2 to 1.8. The lower arrow flies at y 1.0 and passes beneath it to the
    // wall, while the upper one, at 1.4, runs into it.
    auto& box = rig.wall("Box", {8, 1.5f, 0}, {0.6f, 0.6f});
    box.setTag("BoxObject");
    auto& boxBody = box.addComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled down by gravity, so the box stays in the upper arrow's path
    // until the test moves it.
    boxBody.setBodyType(engine::RigidbodyType2D::Kinematic);
    GrundTriggerSwitch& p = rig.plate(2);
    rig.steps(1);
    p.onTriggerEnter(rig.boySensor());
    rig.step(p, 64 * 5);
    KillingArrows_& low = PlateRig::arrow(p, 0);
    KillingArrows_& high = PlateRig::arrow(p, 1);
    EXPECT_TRUE(low.iamHit);
    EXPECT_FALSE(low.iamTraval);
    EXPECT_EQ(low.transform().parent(), &rig.level->transform().find("Wall")->gameObject().transform());
    // The wall is 0.5 wide around x 6, so the face that meets an arrow coming from the right is at
    // 6.25.
    EXPECT_NEAR(low.transform().position().x, 6.25f, 0.3f);
    EXPECT_TRUE(high.iamHit) << "the upper arrow meets the box first";
    EXPECT_EQ(high.transform().parent(), &box.transform());
    EXPECT_GT(rig.plays(high.SoundIndex2), 0);
    EXPECT_GT(rig.plays(high.SoundIndexHit), 0);
    const engine::Vector3 before = high.transform().position();
    box.transform().translate({0, 2, 0});
    EXPECT_NEAR(high.transform().position().y, before.y + 2, 1e-4f) << "an arrow in a box moves with it";
}

TEST(GrundTriggerSwitch, ARestartBuildsANewVolleyThatFliesAgain) {
    PlateRig rig;
    GrundTriggerSwitch& p = rig.plate(4);
    rig.steps(1);
    p.onTriggerEnter(rig.boySensor());
    p.onTriggerExit(rig.boySensor());
    rig.step(p, 64);
    ASSERT_TRUE(p.arrowUpdate);
    // Held as a Ref and not as a raw pointer because the restart destroys this object; the Ref
    // then reads as null, which is checked below.
    const engine::Ref<engine::Object> oldParent = p.triggerParant;
    // Three restarts in a row leave one fresh volley.
    for (int i = 0; i < 3; ++i) p.RestartValue();
    // One step lets the destroyed volley go and the new one settle before anything is counted.
    rig.steps(1);
    EXPECT_FALSE(p.arrowUpdate);
    ASSERT_EQ(p.child.size(), 4u);
    EXPECT_EQ(oldParent.get(), nullptr) << "the old volley is gone";
    // Counted over the whole world because `child` lists only the current volley and would not
    // show an extra parent left by the repeated restarts. Objects already being destroyed are
    // passed over.
    int volleys = 0;
    for (const auto& o : rig.world().objects())
        if (o->name() == "arrowsParant" && !o->isDestroying()) ++volleys;
    EXPECT_EQ(volleys, 1);
    EXPECT_NEAR(p.child[0]->position().x, 10.0f, 1e-5f);
    EXPECT_FALSE(PlateRig::arrow(p, 0).iamTraval);
    p.onTriggerEnter(rig.boySensor());
    rig.step(p, 64);
    EXPECT_TRUE(p.arrowUpdate);
    EXPECT_LT(p.child[0]->position().x, 9.0f);
}

TEST(GrundTriggerSwitch, BadPlatesAreLoggedOnceAndDoNothingHarmful) {
    {
        engine::LogCapture log;
        // Messages that are logged once are remembered beyond a single test, so the memory is
        // cleared first. Otherwise an earlier test could use up the message counted here.
        engine::Log::resetOnce();
        PlateRig rig;
        GrundTriggerSwitch& p = rig.plate(3, "arrow-without-tip");
        rig.steps(1);
        EXPECT_FALSE(p.arrowNull);
        EXPECT_TRUE(p.child.empty());
        p.onTriggerEnter(rig.boySensor());
        rig.step(p, 64);
        // The press, the steps and this restart each meet the missing volley, so a count of 1
        // covers all of them.
        p.RestartValue();
        EXPECT_EQ(log.count("must make an object with KillingArrows_ and a tip"), 1);
    }
    {
        // Two plates that name each other as the next: each is stepped once a step, the loop is said once.
        engine::LogCapture log;
        engine::Log::resetOnce();
        PlateRig rig;
        GrundTriggerSwitch& a = rig.plate(1);
        GrundTriggerSwitch& b = rig.plate(1);
        a.NextUpdate = b.NextUpdate = true;
        a.NextGrundTriggerSwitch = &b;
        b.NextGrundTriggerSwitch = &a;
        rig.steps(1);
        b.onTriggerEnter(rig.boySensor());
        // Only `a` is stepped next, and `b` must still lose exactly one step of its delay. Losing
        // none would mean that the link was not followed, and losing two that the loop back was.
        const float before = b.lateTimeTrigger;
        a.FixedUpdateMe();
        EXPECT_NEAR(b.lateTimeTrigger, before - test::HubRig::kDt, 1e-6f);
        rig.step(a, 30);
        EXPECT_EQ(log.count("leads back to"), 1);
        EXPECT_TRUE(b.arrowUpdate);
    }
}

// A killer hung at (0, 5) whose strike line reaches down to y 3.
struct KillerRig : test::HazardRig {
    // Null until make() has run, so make() must come before step().
    SwingKiller* killer = nullptr;
    engine::Object* climb = nullptr;
    SwingKiller& make(bool autoStop) {
        auto& o = at("Killer", {0, 5, 0});
        // Kept off while the points, climb box and swing values are filled in, then switched on
        // and given one step, so that the killer starts with all of them.
        o.setActive(false);
        auto& a = at("Point A", {0, 4, 0}, &o);
        auto& b = at("Point B", {0, 2.5f, 0}, &o);
        climb = &at("Climb", {0, 3, 0}, &o);
        auto& box = climb->addComponent<engine::BoxCollider2D>();
        killer = &o.addComponent<SwingKiller>();
        killer->Point = {&a.transform(), &b.transform()};
        killer->ClimbPoint1 = &box;
        killer->AutoStop = autoStop;
        killer->delta = 0.5f;
        killer->speed = 2;
        o.setActive(true);
        steps(1);
        return *killer;
    }
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            killer->FixedUpdateMe();
            steps(1);
        }
    }
};

// The loop allows 40 s for a swing that should end near 33.3 s. If it never ends, stoppedAt keeps
// its -1 and the check after the loop fails. The time is read from rotatPosition in the step where
// Trigg drops, and the rotation's length is checked at each step on the way.
TEST(SwingKiller, ADampedSwingDiesOutAfter33SecondsAndItsTurnStaysUnit) {
    KillerRig rig;
    SwingKiller& k = rig.make(true);
    k.Trigg = true;
    double stoppedAt = -1;
    for (int i = 0; i < 64 * 40 && stoppedAt < 0; ++i) {
        rig.step(1);
        const auto q = k.transform().rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
        if (!k.Trigg) stoppedAt = k.rotatPosition;
    }
    EXPECT_NEAR(stoppedAt, 100.0 / 3.0, 0.05);
    EXPECT_GT(rig.plays(207), 0);
    EXPECT_GT(rig.plays(268), 0);
    EXPECT_EQ(k.gameObject().layer(), 0) << "still on the swing's layer until its next step";
    rig.step(1);
    EXPECT_EQ(k.gameObject().layer(), 23);
}

TEST(SwingKiller, AKillerThatHitItsWallStaysDownUntilItsReset) {
    KillerRig rig;
    SwingKiller& k = rig.make(false);
    // The wall covers x 1.0 to 1.4 and y 2 to 4, beside the killer hanging at x 0, so the swing
    // runs into it.
    rig.wall("Wall", {1.2f, 3, 0}, {0.4f, 2});
    auto& plateObject = rig.sensor("Plate", {-4, 0, 0}, {1, 0.3f}, "Untagged");
    auto& plate = plateObject.addComponent<GrundTriggerSwitch>();
    plate.SwingKill._SwingKiller = &k;
    auto& boy = rig.sensor("Boy", {-4, 9, 0}, {0.3f, 0.3f});
    rig.steps(1);
    plate.onTriggerEnter(*boy.getComponent<engine::BoxCollider2D>());
    // Plate and killer are both stepped here: the plate has to count its delay and release the
    // killer before the killer can swing. The limit of 4 s turns a missed wall into a failed
    // assertion and not an endless loop.
    for (int i = 0; i < 64 * 4 && !k.hitWall; ++i) {
        plate.FixedUpdateMe();
        rig.step(1);
    }
    ASSERT_TRUE(k.hitWall);
    EXPECT_FALSE(k.Trigg);
    EXPECT_TRUE(rig.climb->getComponent<engine::BoxCollider2D>()->enabled()) << "it becomes climbable";
    EXPECT_EQ(rig.plays(181), 1);
    EXPECT_EQ(rig.plays(57), 1);
    // The second press is followed for 30 steps, almost half a second, with the check inside the
    // loop so that even a brief release is caught.
    plate.onTriggerEnter(*boy.getComponent<engine::BoxCollider2D>());
    for (int i = 0; i < 30; ++i) {
        plate.FixedUpdateMe();
        rig.step(1);
        ASSERT_FALSE(k.Trigg) << "a killer on its wall is not released again";
    }
    k.SetRotatPosition = 0.4f;
    k.ResetValue();
    EXPECT_FALSE(k.hitWall);
    // Uses the delta of 0.5 and speed of 2 set in make(): 0.5 * sin(0.8) is about 0.359. With w at
    // 1 the quaternion is longer than one, so it is normalised before the angle is compared.
    const float z = 0.5f * std::sin(0.4f * 2.0f);
    const engine::Quaternion expected = engine::Quaternion(0, 0, z, 1).normalized();
    EXPECT_LT(engine::Quaternion::Angle(k.transform().rotation(), expected), 0.01f) << "the reset pose is the step's pose";
    k.Trigg = true;
    rig.step(1);
    // Two plays in all: one for the first release and one for this release after the reset. The
    // refused press in between added none.
    EXPECT_EQ(rig.plays(207), 2);
}

TEST(Gear_And_Switch, AnArrowLeverFiresItsVolleyOrItsKillerOnce) {
    PlateRig rig;
    auto& l = rig.at("Lever", {0, 0, 0});
    l.setActive(false);
    auto& lever = l.addComponent<Kestrune_456::Gear_And_Switch>();
    lever.Gear_List = Kestrune_456::Gear_And_Switch::Gear_Mathurd::For_Arrow;
    // This arrow is made directly from the template and handed to the lever, with no plate or
    // volley parent involved.
    engine::Object* a = rig.world().instantiate("arrow", &rig.level->transform());
    ASSERT_NE(a, nullptr);
    a->transform().setPosition({5, 1, 0});
    auto* arrow = a->getComponent<KillingArrows_>();
    lever.KillingArrows = {arrow};
    l.setActive(true);
    rig.steps(1);
    auto& boyBody = rig.at("Boy Body", {0, 0, 0});
    boyBody.setTag("Player");
    // Each round enters the zone once and runs 6 s, longer than a flight. If the second entry
    // started another flight, the distance below would be about double.
    for (int round = 0; round < 2; ++round) {
        lever.ZoneStay(boyBody);
        for (int i = 0; i < 64 * 6; ++i) {
            lever.FixedUpdateMe();
            rig.steps(1);
        }
    }
    EXPECT_TRUE(lever.Atack);
    EXPECT_TRUE(arrow->iamTraval);
    const float flown = 5 - a->transform().position().x;
    // At a Speed of 8 this is 96 units, give or take 1.2. The tolerance equals 0.05 s of flight,
    // or about three steps.
    EXPECT_NEAR(flown, arrow->Speed * 3 * 4, arrow->Speed * 3 * 0.05f) << "one 4 s flight, whatever the re-entries";

    // The killer's half gets its own rig and so its own world, with a lever that has a killer
    // linked and no arrows.
    KillerRig k;
    SwingKiller& killer = k.make(false);
    auto& l2 = k.at("Killer Lever", {0, 0, 0});
    l2.setActive(false);
    auto& lever2 = l2.addComponent<Kestrune_456::Gear_And_Switch>();
    lever2.Gear_List = Kestrune_456::Gear_And_Switch::Gear_Mathurd::For_Arrow;
    lever2._SwingKiller = &killer;
    l2.setActive(true);
    k.steps(1);
    auto& boy2 = k.at("Boy Body", {0, 0, 0});
    boy2.setTag("Player");
    lever2.ZoneStay(boy2);
    // A single step must be enough to release the killer, and no volley may be running afterwards
    // because the lever has no arrows.
    lever2.FixedUpdateMe();
    EXPECT_TRUE(killer.Trigg);
    EXPECT_FALSE(lever2.volleyRunning());
}

} // namespace
