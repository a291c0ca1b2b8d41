/*
 * Puts a Shadow_Material driver into a running scene with one journalling probe per slot, then
 * checks which mechanisms are stepped, in what order and in which part of the frame. The fixture
 * fills the slots, runs one start-up frame and clears the journal, so a test begins with an empty
 * record and stepping still off. Tests turn RunShadowScript on, run frames and compare the
 * journal, where "@P" marks a physics step and "@F" a step after the frame updates. Slot values,
 * probe indexes and rows of kExpectedOrder are the same numbers, so a new slot must take the same
 * place in all three.
 */
#include "frame/Shadow_Material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneRunner.h"
#include "tests/support/StepProbe.h"

namespace {

using namespace kestrune;
using Kestrune_456::Shadow_Material;
using Slot = Shadow_Material::Slot;

// The driver's slots in stepping order, and whether each runs after the frame updates.
const std::vector<std::pair<std::string, bool>> kExpectedOrder = {
    {"Tiny_Bugs", false},          {"RotatDropPlatform", false},  {"TriggerForArrows", false},
    {"LightTrigger", false},       {"ClimbWallSwitch", false},    {"SwiftPlatformWithGearSwitch", false},
    {"Gear_And_Switch", false},    {"GearRotat", false},          {"DropWoodToKill", false},
    {"SwingKiller", false},        {"ObjectWightSpeed", false},   {"BridgBarule", false},
    {"SwitchBridge", false},       {"FlyAndSlidePlatform", false}, {"ArrowsContoler", false},
    {"GrundTriggerSwitch", false}, {"RotatingWheels", false},     {"LineRenderRope", false},
    {"TriggerForScriptRun", false}, {"MovingClimbBox", false},    {"DropBoxTriggerDoor", false},
    {"FollowPaths", false},        {"Scorpian", false},           {"ScorpianHand", false},
    {"ScorpionShaduls", false},    {"DropDoor", false},           {"WightDoor", true},
    {"AsxePlatform", true},        {"DubbleAsxePlatform", true},  {"SlidePlatform", true},
};

struct DriverFixture : ::testing::Test {
    engine::SceneRunner runner;
    std::vector<std::string> journal;
    Shadow_Material* driver = nullptr;
    // Indexed by slot number: probes[6] sits in Gear_And_Switch, probes[7] in GearRotat and
    // probes[27] in AsxePlatform.
    std::vector<test::StepProbe*> probes;

    void SetUp() override {
        auto& w = runner.world();
        // With this fixed step a frame of 0.02 s holds one physics step and a frame of 0.04 s
        // holds two.
        w.time().setFixedDeltaTime(0.02f);
        auto& d = w.createObject("Driver");
        // The uneven position is there to be recognised: it comes back in the first slot's entry,
        // "Tiny_Bugs@P(12,-3)".
        d.transform().setPosition({12, -3, 0});
        driver = &d.addComponent<Shadow_Material>();
        // Writes "frame" once per frame, the divider between physics entries and late ones.
        w.createObject("Mark").addComponent<test::FrameMark>(journal);
        for (const auto& [name, late] : kExpectedOrder)
            probes.push_back(&w.createObject(name).addComponent<test::StepProbe>(journal, name));
        // Filled in reverse, so the order of writing cannot be what orders the steps.
        for (int i = static_cast<int>(probes.size()) - 1; i >= 0; --i)
            ASSERT_TRUE(driver->SetSlot(static_cast<Slot>(i), probes[i]));
        runner.runFrame(0.02f); // lifecycle starts
        // Drops what the start-up frame wrote, which would otherwise shift every exact journal
        // comparison.
        journal.clear();
    }
};

// The whole journal is compared, so a missing, doubled or misplaced step fails: 26 physics
// entries, the frame mark, then 4 late entries.
TEST_F(DriverFixture, StepsEverySlotInTableOrderPhysicsSlotsBeforeTheFrameAndLateSlotsAfter) {
    driver->RunShadowScript = true;
    runner.runFrame(0.02f);

    std::vector<std::string> expected;
    expected.push_back("Tiny_Bugs@P(12,-3)");
    // Starts at 1 because the entry for slot 0 carries the position and was pushed by hand above.
    for (size_t i = 1; i < kExpectedOrder.size(); ++i)
        if (!kExpectedOrder[i].second) expected.push_back(kExpectedOrder[i].first + "@P");
    expected.push_back("frame");
    for (const auto& [name, late] : kExpectedOrder)
        if (late) expected.push_back(name + "@F");
    EXPECT_EQ(journal, expected);

    // The table the driver publishes names the same classes and the same late split.
    ASSERT_EQ(Shadow_Material::slots().size(), kExpectedOrder.size());
    for (size_t i = 0; i < kExpectedOrder.size(); ++i) {
        EXPECT_EQ(Shadow_Material::slots()[i].className, kExpectedOrder[i].first);
        EXPECT_EQ(Shadow_Material::slots()[i].late, kExpectedOrder[i].second);
    }
}

TEST_F(DriverFixture, TwoPhysicsStepsInOneFrameStepEachPhysicsSlotTwiceAndLateSlotsOnce) {
    driver->RunShadowScript = true;
    runner.runFrame(0.04f);
    int gear = 0, door = 0;
    for (const auto& e : journal) {
        // Each comparison adds 0 or 1, so this counts entries that equal the whole text.
        gear += e == "Gear_And_Switch@P";
        door += e == "WightDoor@F";
    }
    EXPECT_EQ(gear, 2);
    EXPECT_EQ(door, 1);
}

TEST_F(DriverFixture, NothingIsSteppedWhileRunShadowScriptIsOffButSlotsStillChange) {
    runner.runFrames(5, 0.02f);
    EXPECT_EQ(journal, std::vector<std::string>(5, "frame"));
    driver->ClearSlot(Slot::GearRotat);
    EXPECT_FALSE(driver->gearRotat_Bool);
    EXPECT_FALSE(driver->gearRotat_);
    // Puts the same probe back, so the full count further down also shows that a refilled slot is
    // stepped again.
    EXPECT_TRUE(driver->SetSlot(Slot::GearRotat, probes[7]));

    journal.clear();
    driver->RunShadowScript = true;
    runner.runFrame(0.02f);
    // 30 slots and one frame mark make 31 entries.
    EXPECT_EQ(journal.size(), kExpectedOrder.size() + 1);

    journal.clear();
    driver->RunShadowScript = false; // pause
    runner.runFrames(3, 0.02f);
    EXPECT_EQ(journal, std::vector<std::string>(3, "frame"));
}

TEST_F(DriverFixture, ResetAllComponantEmptiesEverySlotTheFlySwarmsToo) {
    // Turned on first, because with stepping off the journal would hold just the frame mark
    // whatever the slots contained.
    driver->RunShadowScript = true;
    driver->ResetAllComponant();
    for (const auto& s : Shadow_Material::slots()) {
        // The table holds member pointers to each slot's flag and reference, so the loop reaches
        // every published slot without naming its fields.
        EXPECT_FALSE(driver->*s.flag) << s.flagField;
        EXPECT_FALSE(driver->*s.reference) << s.referenceField;
    }
    runner.runFrame(0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"frame"});
}

TEST_F(DriverFixture, AMechanismDestroyedInItsSlotReadsEmptyAndIsNeverStepped) {
    driver->RunShadowScript = true;
    // Has to exist before the frames run, since the message is logged while they do.
    engine::LogCapture log;
    runner.world().destroy(&probes[6]->gameObject());  // Gear_And_Switch, a physics slot
    runner.world().destroy(&probes[27]->gameObject()); // AsxePlatform, a late slot
    runner.runFrame(0.02f); // both still stepped this frame: destruction happens at its end
    journal.clear();
    runner.runFrame(0.02f);

    for (const auto& e : journal) {
        EXPECT_NE(e, "Gear_And_Switch@P");
        EXPECT_NE(e, "AsxePlatform@F");
    }
    // 31 entries less the two destroyed mechanisms leaves 29, so the other slots are still
    // stepped.
    EXPECT_EQ(journal.size(), kExpectedOrder.size() + 1 - 2);
    // The public flag itself has to fall, not just the answer given by SlotFilled.
    EXPECT_FALSE(driver->gear_And_Switch_Bool);
    EXPECT_FALSE(driver->asxePlatform_Bool);
    EXPECT_FALSE(driver->SlotFilled(Slot::Gear_And_Switch));
    EXPECT_EQ(driver->SlotMechanism(Slot::AsxePlatform), nullptr);
    EXPECT_TRUE(log.contains("Shadow_Material: the mechanism in gear_And_Switch_ is gone; slot cleared"));
}

TEST_F(DriverFixture, AFlagSetWithoutAReferenceIsClearedNotStepped) {
    // Empties both halves of the slot first, so that the next line leaves a flag with no reference
    // behind it.
    driver->ClearSlot(Slot::DropDoor);
    driver->dropDoor_Bool = true; // written directly, without the reference
    driver->RunShadowScript = true;
    runner.runFrame(0.02f);
    EXPECT_FALSE(driver->dropDoor_Bool);
}

TEST(Shadow_MaterialSlots, OnlyStepsComponentsThatAreMechanisms) {
    // A bare world is enough here, as no frame is run.
    engine::World w;
    auto& o = w.createObject("Driver");
    auto& d = o.addComponent<Shadow_Material>();
    EXPECT_FALSE(d.SetSlot(Slot::DropDoor, &d)); // the driver itself is no mechanism
    EXPECT_FALSE(d.dropDoor_Bool);
    EXPECT_FALSE(d.SetSlot(Slot::DropDoor, nullptr));
    // Compares addresses: both lookups must lead to the same table entry, not to equal copies.
    EXPECT_EQ(Shadow_Material::slotForClass("GearRotat"), &Shadow_Material::info(Slot::GearRotat));
    EXPECT_EQ(Shadow_Material::slotForClass("Nope"), nullptr);
}

} // namespace
