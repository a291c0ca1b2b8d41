// The pushed box's scrape and its edge knocks, stepped by a stand-in of the box's pushable-object record.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/BoxSound.h"
#include "frame/BoxSoundEdge.h"
#include "support/HubRig.h"

using namespace kestrune::engine;
using Kestrune_456::BoxSound;
using Kestrune_456::BoxSoundEdge;
using kestrune::test::HubRig;
using Kind = HubRig::Kind;

namespace {

// Steps the box's sound each physics step, as the pushable-object record does, after moving it by `push`.
class PushStepper : public Component {
public:
    BoxSound* box = nullptr;
    Vector3 push{0, 0, 0};
    void onPhysicsStep() override {
        if (!box) return;
        box->transform().setPosition(box->transform().position() + push);
        box->FixedUpdateMeSub();
    }
};

// Ground on layer 23 with its top at y 0; a unit box resting on it with cast points just outside its
// corners: 0 top right, 1 top left, 2 bottom left, 3 bottom right.
struct BoxRig : HubRig {
    Object* boxObject = nullptr;
    BoxSound* box = nullptr;
    PushStepper* stepper = nullptr;
    std::vector<Object*> points;

    explicit BoxRig(int castPoints = 4, float dir = 2) {
        World& w = runner.world();
        Object& ground = w.createObject("Ground");
        ground.setLayer(23);
        ground.transform().setPosition(Vector3(0, -5, 0));
        ground.addComponent<BoxCollider2D>().setSize(Vector2(100, 10));
        boxObject = &w.createObject("Box");
        boxObject->setTag("BoxObject");
        boxObject->transform().setPosition(Vector3(0, 0.5f, 0));
        boxObject->addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        boxObject->addComponent<BoxCollider2D>();
        const Vector3 corners[] = {{0.55f, 0.55f, 0}, {-0.55f, 0.55f, 0}, {-0.55f, -0.55f, 0}, {0.55f, -0.55f, 0}};
        boxObject->setActive(false);
        box = &boxObject->addComponent<BoxSound>();
        for (int i = 0; i < castPoints; ++i) {
            Object& p = w.createObject("Cast " + std::to_string(i), &boxObject->transform());
            p.transform().setLocalPosition(corners[i]);
            points.push_back(&p);
            box->lineCastPositions.emplace_back(&p.transform());
        }
        box->mask = 1 << 23;
        box->dir = dir;
        boxObject->setActive(true);
        stepper = &w.createObject("Record").addComponent<PushStepper>();
        stepper->box = box;
        frames(1);
        record->clear();
    }
};

} // namespace

// The ground side for each quarter turn of the box: which cast points' ground hit becomes the box's position.
TEST(BoxSound, EachQuarterTurnTakesTheGroundPointOfItsOwnSide) {
    struct Case {
        float angle;
        int quarter;
        int lastGroundPoint; // the later of the quarter's two ground-side points
    };
    for (const auto& [angle, q] : {std::pair{44.9f, 1}, {315.1f, 1}, {45.0f, 2}, {135.0f, 2}, {135.1f, 3},
                                   {225.0f, 3}, {225.1f, 4}, {315.0f, 4}})
        EXPECT_EQ(BoxSound::quarter(angle), q) << angle;
    const Case cases[] = {{0, 1, 3}, {90, 2, 2}, {180, 3, 1}, {270, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(BoxSound::quarter(c.angle), c.quarter);
        BoxRig r;
        r.boxObject->transform().setRotation(Quaternion::Euler(Vector3(0, 0, c.angle)));
        r.frames(4);
        const Vector3 p = r.points[static_cast<size_t>(c.lastGroundPoint)]->transform().position();
        EXPECT_NEAR(r.box->curentPosition.x, p.x, 1e-3f);
    }
    for (int q = 1; q <= 4; ++q) {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += BoxSound::groundSide(q, i);
        EXPECT_EQ(n, 2) << q;
    }
}

// Pushed along the ground: 22, then 20, then 21 once 3.8 s have passed, then 20 again after 3.8 s more.
// Lifted off the ground it stops within 0.1 s with one of 24 to 26.
TEST(BoxSound, ScrapesInStagesWhilePushedAndEndsWithOneKnockWhenLifted) {
    BoxRig r;
    r.stepper->push = Vector3(0.05f, 0, 0);
    r.frames(20);
    const auto s22 = r.times(Kind::Play, 22);
    const auto s20 = r.times(Kind::Play, 20);
    ASSERT_EQ(s22.size(), 1u);
    ASSERT_EQ(s20.size(), 1u);
    EXPECT_LT(s22[0], s20[0]);
    EXPECT_TRUE(r.box->MoveSound);
    r.until(s20[0] + 3.7);
    EXPECT_EQ(r.plays(21), 0);
    r.until(s20[0] + 3.9);
    ASSERT_EQ(r.plays(21), 1);
    EXPECT_NEAR(r.times(Kind::Play, 21)[0] - s20[0], 3.8, 0.03);
    r.until(r.times(Kind::Play, 21)[0] + 3.9);
    EXPECT_EQ(r.plays(20), 2) << "back to stage 1";

    r.stepper->push = Vector3(0, 0, 0);
    r.boxObject->transform().setPosition(r.boxObject->transform().position() + Vector3(0, 3, 0));
    const double lifted = r.now();
    r.frames(20);
    int knocks = 0;
    for (int n = 24; n <= 26; ++n) knocks += r.plays(n);
    EXPECT_EQ(knocks, 1);
    const auto stops = r.times(Kind::Stop, 20);
    ASSERT_FALSE(stops.empty());
    EXPECT_LE(stops[0] - lifted, 0.1 + 0.05);
    for (int n = 21; n <= 23; ++n) EXPECT_GE(r.stops(n), 1) << n;
    EXPECT_FALSE(r.box->soundFrame);
    EXPECT_EQ(r.box->change, 0);
}

// A box standing still makes no sound at all, and a stop without a scrape before it knocks nothing.
TEST(BoxSound, AStillBoxIsSilent) {
    BoxRig r;
    r.frames(100);
    for (int n = 20; n <= 26; ++n) EXPECT_EQ(r.plays(n), 0) << n;
}

// Bad data: fewer than 4 cast points count the missing as empty; dir 0 or below is reported and makes no
// scrape (it would divide by zero).
TEST(BoxSound, MissingCastPointsAndABadDirAreReportedAndSafe) {
    {
        LogCapture log;
        BoxRig r(2);
        r.stepper->push = Vector3(0.05f, 0, 0);
        r.frames(30);
        EXPECT_TRUE(log.contains("missing ones count as empty"));
        EXPECT_EQ(r.plays(22), 0) << "the top points never touch the ground";
    }
    for (float dir : {0.0f, -1.0f}) {
        LogCapture log;
        BoxRig r(4, dir);
        r.stepper->push = Vector3(0.05f, 0, 0);
        r.frames(30);
        EXPECT_EQ(log.count("must be above 0"), 1);
        EXPECT_EQ(r.plays(22), 0);
        EXPECT_FALSE(std::isnan(r.box->curentPosition.x));
    }
}

// The edges knock (one of 14 to 18) once per touch of layer 23, unless the box's zone holds them back:
// entering a "GameController" zone hands each edge the box's previous zone flag.
TEST(BoxSoundEdge, KnocksOncePerTouchUnlessHeldBack) {
    HubRig r;
    World& w = r.runner.world();
    Object& wall = w.createObject("Wall");
    wall.setLayer(23);
    wall.addComponent<BoxCollider2D>();
    Object& edgeObject = w.createObject("Edge");
    edgeObject.transform().setPosition(Vector3(5, 0, 0));
    edgeObject.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    edgeObject.addComponent<BoxCollider2D>().setTrigger(true);
    auto& edge = edgeObject.addComponent<BoxSoundEdge>();
    auto knocks = [&] {
        int n = 0;
        for (int k = 14; k <= 18; ++k) n += r.plays(k);
        return n;
    };
    auto touch = [&] {
        edgeObject.transform().setPosition(Vector3(0, 0, 0));
        r.frames(10);
        edgeObject.transform().setPosition(Vector3(5, 0, 0));
        r.frames(10);
    };
    touch();
    EXPECT_EQ(knocks(), 0) << "held back at the start";
    edge.FreezSounds = false;
    touch();
    EXPECT_EQ(knocks(), 1);
    touch();
    EXPECT_EQ(knocks(), 2);

    // The box's zone flag: entering hands over the old flag (clear) and sets it; leaving hands over the set flag.
    Object& boxObject = w.createObject("Box");
    auto& box = boxObject.addComponent<BoxSound>();
    box.soundEdges.emplace_back(&edge);
    edge.FreezSounds = true;
    Object& zone = w.createObject("Zone");
    zone.setTag("GameController");
    auto& zoneCollider = zone.addComponent<BoxCollider2D>();
    box.onTriggerEnter(zoneCollider);
    EXPECT_FALSE(edge.FreezSounds);
    EXPECT_TRUE(box.SoundFrame);
    box.onTriggerExit(zoneCollider);
    EXPECT_TRUE(edge.FreezSounds);
    EXPECT_FALSE(box.SoundFrame);
}
