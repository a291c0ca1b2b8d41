/*
 * Checks the big wheel with its respawn markers, and the swarm of flies with its buzz. Each rig
 * builds a small scene, and the tests pass trigger contacts to the handlers by hand, then run
 * frames in which the components act on them. The order of contacts carries meaning: the wheel
 * must have met the boy's sensor before a marker counts, and the swarm must have met the activator
 * before it buzzes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TemplateLibrary.h"
#include "hazards/RIP.h"
#include "hazards/RefreshScript.h"
#include "mechanisms/BIgVehicle.h"
#include "mechanisms/Little_Fly.h"
#include "mechanisms/Tiny_Bugs.h"
#include "mechanisms/WheelbrowLevelPosition.h"
#include "support/PlatformRig.h"

namespace {

using namespace kestrune;
using Kestrune_456::BIgVehicle;
using test::PlatformRig;

// Between 10 and 60 the factor falls in a straight line, 1 - (a - 10) / 50: at 35 that is 0.5 and
// at 59 it is 0.02. Outside that range it stays at 1 or 0.
TEST(BIgVehicle, TheRumbleIsFullWithinTenAndSilentFromSixty) {
    const std::pair<float, float> table[] = {{0, 1}, {10, 1}, {10.5f, 0.99f}, {35, 0.5f}, {59, 0.02f}, {60, 0}, {90, 0}};
    for (auto [a, e] : table) EXPECT_NEAR(BIgVehicle::distanceFactor(a), e, 1e-5f) << a;
}

// The wheel starts at x 5, which is also its respawn place; the marker offers (30, 1) for level
// 70. With ripOnRoot false the level's access script gets no death controller, so the wheel could
// learn of one only from the sensor's grandparent.
struct WheelRig : PlatformRig {
    BIgVehicle* wheel = nullptr;
    Kestrune_456::RefreshScript* refresh = nullptr;
    Kestrune_456::RIP* rip = nullptr;
    engine::Object* sensor = nullptr;
    engine::Object* marker = nullptr;
    WheelRig(bool ripOnRoot = true) {
        auto& boy = make("Boy", 0, 0);
        rip = &boy.addComponent<Kestrune_456::RIP>();
        if (ripOnRoot) level->getComponent<Kestrune_456::AccessGetScript>()->RIP_ = rip;
        auto& mid = make("Body", 0, 0, &boy);
        sensor = &make("Sensor", 0, 0, &mid);
        sensor->setTag("PalyerTrigger");
        sensor->addComponent<engine::BoxCollider2D>().setTrigger(true);
        auto& w = make("Wheel", 5, 0);
        w.addComponent<engine::Rigidbody2D>().setGravityScale(0);
        refresh = &w.addComponent<Kestrune_456::RefreshScript>();
        wheel = &w.addComponent<BIgVehicle>();
        wheel->getPosition = {5, 0};
        marker = &make("Marker", 8, 0);
        marker->setTag("Moving Plat");
        marker->addComponent<engine::BoxCollider2D>().setTrigger(true);
        auto& m = marker->addComponent<Kestrune_456::WheelbrowLevelPosition>();
        m.SetPosition = {30, 1};
        m.Level = 70;
        frames(1);
    }
    engine::Collider2D& sensorCollider() { return *sensor->getComponent<engine::BoxCollider2D>(); }
    engine::Collider2D& markerCollider() { return *marker->getComponent<engine::BoxCollider2D>(); }
};

TEST(BIgVehicle, AMarkerIsTakenOnlyRidingAtItsLevelAndARespawnAtOrBelow68ForgetsIt) {
    struct Case {
        const char* name;
        int level;
        bool riding;
        bool taken;     // the hub's respawn place becomes the marker's
        bool rollsAway; // after the reset it rolls right on its own
    };
    const Case cases[] = {
        {"riding at its level", 70, true, true, true},
        {"at its level, not riding", 70, false, false, true},
        {"riding at another level", 71, true, false, true},
        {"a respawn at 68 forgets", 68, true, false, false},
    };
    for (const Case& c : cases) {
        WheelRig r;
        // The last case meets the marker at level 70 and drops to 68 only for the respawn. The
        // marker is thus really taken first, which is why the check below expects it there too,
        // and the reset then has something to forget.
        r.rip->LEVAL = c.level == 68 ? 70 : c.level;
        // Contact with the boy's sensor is what counts as riding, so it has to come before the
        // marker's contact.
        if (c.riding) r.wheel->onTriggerStay(r.sensorCollider());
        r.wheel->onTriggerStay(r.markerCollider());
        r.frames(1);
        const bool taken = r.refresh->ObjectSetPosition.x == 30.0f;
        EXPECT_EQ(taken, c.taken || c.level == 68) << c.name;
        r.rip->LEVAL = c.level;
        r.refresh->ResetScript = true;
        r.frames(1);
        EXPECT_FALSE(r.refresh->ResetScript) << c.name;
        EXPECT_EQ(r.wheel->MoveRight, c.rollsAway) << c.name;
        if (c.level <= 68) {
            EXPECT_EQ(r.wheel->getPosition.x, 5.0f) << c.name;
        }
        if (c.rollsAway) {
            r.frames(20);
            EXPECT_NEAR(r.wheel->gameObject().getComponent<engine::Rigidbody2D>()->velocity().x, 1.0f, 1e-4f);
            // With the 20 frames above this makes 340, a little over the 320 frames of the 5 s
            // roll.
            r.frames(64 * 5);
            EXPECT_FALSE(r.wheel->MoveRight) << c.name << ": for 5 s";
        }
    }
}

TEST(BIgVehicle, AMarkerAlreadyAtTheRespawnPlaceIsIgnored) {
    WheelRig r;
    // Equal to the wheel's own getPosition, so taking the marker would change nothing and must not
    // start a roll.
    r.marker->getComponent<Kestrune_456::WheelbrowLevelPosition>()->SetPosition = {5, 0};
    r.wheel->onTriggerStay(r.markerCollider());
    EXPECT_FALSE(r.wheel->getPositionTrue);
    EXPECT_FALSE(r.wheel->AutoMove);
}

// Neither the access script nor a sensor contact has supplied a death controller, so the level is
// unknown at the reset. It must still be completed and its flag cleared.
TEST(BIgVehicle, ARespawnBeforeTheBoyEverTouchedTheWheelIsSafe) {
    WheelRig r(false);
    r.refresh->ResetScript = true;
    r.frames(3);
    EXPECT_FALSE(r.wheel->MoveRight) << "no record counts as an early check point";
    EXPECT_FALSE(r.refresh->ResetScript);
}

struct SwarmRig : PlatformRig {
    std::shared_ptr<engine::TemplateLibrary> templates =
        std::make_shared<engine::TemplateLibrary>("/nonexistent-kestrune-templates");
    Kestrune_456::Tiny_Bugs* swarm = nullptr;
    engine::Object* activator = nullptr;
    SwarmRig(int flies = 5) {
        world().setTemplateSource(templates);
        templates->addFromText("fly", R"({"objects":[{"id":1,"name":"Fly","components":[{"type":"Little_Fly"}]}]})");
        activator = &driver->gameObject();
        activator->setTag("TIRGGER OTHER SCRIPT");
        activator->addComponent<engine::BoxCollider2D>().setTrigger(true);
        auto& s = make("Swarm", 0, 0);
        // The object stays inactive while the fields are filled. The swarm starts when it is
        // activated below, and by then it must know its template, count and area to make its
        // flies.
        s.setActive(false);
        swarm = &s.addComponent<Kestrune_456::Tiny_Bugs>();
        swarm->Defould_Fly_Image = {"fly"};
        swarm->unit_Flys = flies;
        swarm->Fly_Aera = {1, 0.5f};
        s.setActive(true);
        frames(1);
    }
    engine::Collider2D& activatorCollider() { return *activator->getComponent<engine::BoxCollider2D>(); }
    void driverAt(float x) { activator->transform().setPosition({x, 0, 0}); }
};

TEST(Tiny_Bugs, RegistersInTheDriversSlotBuzzesOnlyWithinSevenAndRestartsItsBuzzOnReentry) {
    SwarmRig r;
    EXPECT_EQ(r.swarm->transform().childCount(), 5);
    using Slot = Kestrune_456::Shadow_Material::Slot;
    // Far away before the contact, so entering fills the slot but cannot start the buzz; coming
    // within 7 does.
    r.driverAt(20);
    r.swarm->onTriggerEnter(r.activatorCollider());
    EXPECT_EQ(r.driver->SlotMechanism(Slot::Tiny_Bugs), r.swarm);
    r.frames(10);
    EXPECT_EQ(r.plays(34), 0) << "20 units away: silent";
    r.driverAt(3);
    r.frames(4);
    EXPECT_EQ(r.plays(34), 1);
    EXPECT_EQ(r.swarm->Change, 1);
    EXPECT_NEAR(r.volume(34), 0.4f, 1e-4f);
    r.frames(64 * 12);
    EXPECT_EQ(r.plays(35), 1) << "the second clip after 11.2 s";
    r.swarm->onTriggerExit(r.activatorCollider());
    EXPECT_FALSE(r.driver->SlotFilled(Slot::Tiny_Bugs));
    r.swarm->onTriggerEnter(r.activatorCollider());
    EXPECT_EQ(r.swarm->Change, 0);
    r.frames(4);
    EXPECT_EQ(r.plays(34), 2) << "re-entered, the buzz starts again from its first clip";
    // Scattered by the drawbridge, the flies stand still and the buzz stops.
    r.swarm->Push = true;
    r.frames(1);
    EXPECT_GE(r.stops(34), 1);
    const engine::Vector3 at = r.swarm->transform().child(0)->position();
    r.frames(10);
    EXPECT_EQ(r.swarm->transform().child(0)->position().x, at.x);
}

// The area is 1 by 0.5, and the limits allow 0.6 beyond it on each axis. Every fly is checked on
// every frame, so a short stray is caught too.
TEST(Little_Fly, FliesStayAroundTheirSwarm) {
    SwarmRig r(30);
    r.swarm->onTriggerEnter(r.activatorCollider());
    for (int i = 0; i < 64 * 5; ++i) {
        r.frames(1);
        for (auto* c : r.swarm->transform().children()) {
            ASSERT_LE(std::fabs(c->position().x), 1.6f);
            ASSERT_LE(std::fabs(c->position().y), 1.1f);
        }
    }
}

} // namespace
