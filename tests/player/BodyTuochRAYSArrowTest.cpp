#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "hazards/RIP.h"
#include "player/BodyTuochRAYS.h"
#include "tests/support/DeathWorld.h"

using namespace kestrune::engine;
using Kestrune_456::BodyTuochRAYS;
using kestrune::test::DeathWorld;
using json = nlohmann::json;

namespace {

// The body sensor reads a flying arrow's state by field name from its "KillingArrows_" component. Until
// the arrow class is built, a stand-in with exactly those names takes its registered name; once the
// real class is registered, the same table runs against it (the scene sets only the flight state: the
// arrow takes its angle itself).
class ArrowStandIn : public Component {
public:
    bool iamTraval = false;
    bool iamHit = false;
    float angleForce = 0;
};

void describeStandIn(ComponentType<ArrowStandIn>& t) {
    t.field("iamTraval", &ArrowStandIn::iamTraval);
    t.field("iamHit", &ArrowStandIn::iamHit);
    t.field("angleForce", &ArrowStandIn::angleForce);
}

void ensureArrowClass() {
    auto& registry = ComponentRegistry::instance();
    if (!registry.find("KillingArrows_")) registry.add<ArrowStandIn>("KillingArrows_", &describeStandIn);
}

// The flight state is the arrow's own (a scene may not set it): it is put in place after the load.
void writeField(Component& c, const char* name, const json& value) {
    const auto& registry = ComponentRegistry::instance();
    const auto* info = registry.typeOf(c);
    const auto* field = info ? registry.findField(*info, name) : nullptr;
    ASSERT_NE(field, nullptr) << name;
    LoadContext ctx;
    ASSERT_TRUE(field->read(c, value, ctx)) << name << ": " << ctx.problem;
}

Component* arrowComponent(Object& arrow) {
    for (const auto& comp : arrow.components())
        if (ComponentRegistry::instance().typeOf(*comp) == ComponentRegistry::instance().find("KillingArrows_"))
            return comp.get();
    return nullptr;
}

json readField(Component& c, const char* name) {
    const auto& registry = ComponentRegistry::instance();
    const auto* info = registry.typeOf(c);
    const auto* field = info ? registry.findField(*info, name) : nullptr;
    return field ? field->write(c) : json();
}

struct Case {
    const char* name;
    const char* tag;     // "Trow Arrow": a flying arrow; "RIP ARROW": a sting or a fixed blade
    bool flight;         // carries the arrow component
    bool traveling, hit; // its state when it meets the body part
    bool alreadyPinned;  // the body is pinned before (Iam_Blass)
    bool kills;
};

// What a body part's cast does with what it meets, one cast of the chest's sensor.
TEST(BodyTuochRAYSArrow, WhatTheCastMeetsDecidesWhetherTheBoyIsKilledAndPinned) {
    ensureArrowClass();
    const Case cases[] = {
        {"a flying arrow not yet hit kills and sticks in the part", "Trow Arrow", true, true, false, false, true},
        {"an arrow that has hit already does nothing", "Trow Arrow", true, true, true, false, false},
        {"an arrow that has stopped does nothing", "Trow Arrow", true, false, false, false, false},
        {"an arrow without its flight component does nothing", "Trow Arrow", false, false, false, false, false},
        {"a sting kills and pins the part", "RIP ARROW", false, false, false, false, true},
        {"a sting on a body already pinned does nothing more", "RIP ARROW", false, false, false, true, false},
        {"anything else on the mask does nothing", "Untagged", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathWorld s;
        // The arrow just right of the chest (at 0, 1.4), inside its 0.3 cast, on the cast's layer.
        json arrow = {{"id", 60},
                      {"name", "Arrow"},
                      {"layer", 23},
                      {"position", {0.2, 1.4, 0}},
                      {"components", json::array({DeathWorld::box(0.1, 0.05, true)})}};
        if (std::string(c.tag) != "Untagged") arrow["tag"] = c.tag;
        if (c.flight) arrow["components"].push_back({{"type", "KillingArrows_"}});
        s.objects.push_back(arrow);
        ASSERT_TRUE(s.load());
        s.frames(2);
        auto* rip = s.rip;
        ASSERT_FALSE(rip->DEAD);
        rip->Iam_Blass = c.alreadyPinned;
        Transform& chest = *rip->RanderBody[1];
        auto* sensor = chest.gameObject().getComponent<BodyTuochRAYS>();
        ASSERT_NE(sensor, nullptr);
        Object* arrowObject = s.world().find("Arrow");
        ASSERT_NE(arrowObject, nullptr);
        if (c.flight) {
            Component* flight = arrowComponent(*arrowObject);
            ASSERT_NE(flight, nullptr);
            writeField(*flight, "iamTraval", c.traveling);
            writeField(*flight, "iamHit", c.hit);
        }
        Transform* parentBefore = arrowObject->transform().parent();

        sensor->Body();

        EXPECT_EQ(rip->DEAD, c.kills);
        if (std::string(c.tag) == "Trow Arrow") {
            EXPECT_EQ(arrowObject->transform().parent() == &chest, c.kills) << "the arrow sticks in the part it hit";
            if (c.flight) {
                Component* flight = arrowComponent(*arrowObject);
                ASSERT_NE(flight, nullptr);
                EXPECT_EQ(readField(*flight, "iamHit"), c.kills || c.hit) << "a kill marks the arrow as having hit";
            }
            if (c.kills) {
                EXPECT_EQ(rip->ArrowParth, sensor->RayOrder);
                EXPECT_TRUE(sensor->BodyPartsClimb) << "a flying arrow leaves the sensor armed";
            }
        } else if (c.kills) {
            EXPECT_TRUE(rip->Iam_Blass) << "pinned";
            EXPECT_TRUE(rip->DeadArrow);
            EXPECT_EQ(rip->ArrowParth, sensor->RayOrder);
            EXPECT_EQ(rip->ArrowTransform.get(), &arrowObject->transform());
            EXPECT_FALSE(sensor->BodyPartsClimb) << "the pinned part's sensor stops casting";
        } else {
            EXPECT_EQ(arrowObject->transform().parent(), parentBefore);
            EXPECT_TRUE(sensor->BodyPartsClimb);
        }
    }
}

} // namespace
