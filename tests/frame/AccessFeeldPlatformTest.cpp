/*
 * Checks how AccessFeeldPlatform, a trigger field, hands its mechanisms to the slots of the one
 * Shadow_Material driver of a level, and takes them out again. The field finds the driver through
 * the AccessGetScript on the level root; the driver then steps whatever its slots hold during the
 * physics step. The slots are shared by the fields, one for a kind of mechanism, so entering and
 * leaving overlapping fields affects what another has registered. Probes write their steps into a
 * journal, and the tests compare it after a frame.
 */
#include "frame/AccessFeeldPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "frame/AccessGetScript.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/DropBoxTriggerDoor.h"
#include "mechanisms/Gear_And_Switch.h"
#include "mechanisms/LineRenderRope.h"
#include "mechanisms/RotatingWheels.h"
#include "tests/support/StepProbe.h"

namespace {

using namespace kestrune;
using Kestrune_456::AccessFeeldPlatform;
using Kestrune_456::AccessGetScript;
using Kestrune_456::Shadow_Material;
using Slot = Shadow_Material::Slot;

// A lever that only writes its steps into the journal.
struct GearProbe : Kestrune_456::Gear_And_Switch {
    GearProbe(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    // Replaces the lever's own step. The suffix tells where the call came from, @P for the physics
    // step and @F for elsewhere, so a mechanism stepped at the wrong time fails the comparison.
    void FixedUpdateMe() override { journal_->push_back(label_ + (time().inPhysicsStep() ? "@P" : "@F")); }
    std::vector<std::string>* journal_;
    std::string label_;
};

struct DoorProbe : Kestrune_456::DropBoxTriggerDoor {
    DoorProbe(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void FixedUpdateMe() override { journal_->push_back(label_ + (time().inPhysicsStep() ? "@P" : "@F")); }
    std::vector<std::string>* journal_;
    std::string label_;
};

// A level root with the driver, two activation fields and stepped probes; the activation
// trigger is an object tagged like the driver's own collider.
struct FieldFixture : ::testing::Test {
    engine::SceneRunner runner;
    std::vector<std::string> journal;
    // These pointers do not own anything: the objects belong to the runner's world and go with it,
    // or earlier when a test destroys them.
    Shadow_Material* driver = nullptr;
    AccessFeeldPlatform* fieldA = nullptr;
    AccessFeeldPlatform* fieldB = nullptr;
    GearProbe* gearA = nullptr;
    GearProbe* gearB = nullptr;
    DoorProbe* trapDoor = nullptr;
    Kestrune_456::RotatingWheels* wheels = nullptr;
    engine::Object* trigger = nullptr;
    engine::Object* stranger = nullptr;

    void SetUp() override {
        auto& w = runner.world();
        auto& root = w.createObject("Level");
        auto& access = root.addComponent<AccessGetScript>();
        auto& d = w.createObject("Driver");
        d.transform().setParent(&root.transform());
        driver = &d.addComponent<Shadow_Material>();
        // The fields have no link to the driver themselves; this reference on the root is their
        // way to it.
        access.shadow_Material_ = driver;
        trigger = &w.createObject("Trigger");
        trigger->setTag(AccessFeeldPlatform::TriggerTag);
        // Its tag is not TriggerTag, so entering or leaving with it must have no effect.
        stranger = &w.createObject("Boy");
        stranger->setTag("Player");
        auto child = [&](const char* name) -> engine::Object& {
            auto& o = w.createObject(name);
            o.transform().setParent(&root.transform());
            return o;
        };
        gearA = &child("GearA").addComponent<GearProbe>(journal, "GearA");
        gearB = &child("GearB").addComponent<GearProbe>(journal, "GearB");
        trapDoor = &child("TrapDoor").addComponent<DoorProbe>(journal, "TrapDoor");
        wheels = &child("Wheels").addComponent<Kestrune_456::RotatingWheels>();
        auto field = [&](const char* name) {
            auto& o = w.createObject(name);
            // A field has to stand below the root to find its AccessGetScript.
            o.transform().setParent(&root.transform());
            return &o.addComponent<AccessFeeldPlatform>();
        };
        fieldA = field("FieldA");
        fieldA->gear_And_Switch_ = gearA;
        fieldA->gear_And_Switch_Bool = true;
        fieldA->dropBoxTriggerDoor_ = trapDoor; // flag left off: registered anyway
        fieldA->rotatingWheels_ = wheels;       // flag off: not registered
        fieldB = field("FieldB");
        fieldB->gear_And_Switch_ = gearB;
        fieldB->gear_And_Switch_Bool = true;
        // One frame lets the components start with their references already set. Whatever it wrote
        // is then dropped, so that a test begins with an empty journal.
        runner.runFrame(0.02f);
        journal.clear();
    }
    std::vector<std::string> stepOnce() {
        journal.clear();
        // A frame of 0.02 yields one physics step in these tests, so a registered probe shows up
        // once in the result.
        runner.runFrame(0.02f);
        return journal;
    }
};

// One row: what happens to the fields, whether the driver runs, and the journal expected from the
// next frame, in stepping order.
struct FieldCase {
    const char* name;
    std::function<void(FieldFixture&)> act;
    bool run;
    std::vector<std::string> stepped;
};

const std::vector<FieldCase> kFieldCases = {
    {"EnteringRegistersFlaggedKindsAndTheTrapDoor",
     [](FieldFixture& f) { f.fieldA->ActivationEnter(*f.trigger); }, true, {"GearA@P", "TrapDoor@P"}},
    {"OtherTagsAreIgnored", [](FieldFixture& f) { f.fieldA->ActivationEnter(*f.stranger); }, true, {}},
    {"TheLastFieldEnteredWinsTheSlot",
     [](FieldFixture& f) {
         f.fieldA->ActivationEnter(*f.trigger);
         // B takes the lever slot from A. It has no trap door, so A's stays registered.
         f.fieldB->ActivationEnter(*f.trigger);
     },
     true, {"GearB@P", "TrapDoor@P"}},
    {"LeavingEitherFieldEmptiesTheSharedSlot",
     [](FieldFixture& f) {
         f.fieldA->ActivationEnter(*f.trigger);
         f.fieldB->ActivationEnter(*f.trigger);
         // Leaving clears the slots of the kinds that A uses, whoever filled them: GearB goes
         // although the trigger is still inside B, and the trap door goes as well.
         f.fieldA->ActivationExit(*f.trigger); // still inside B
     },
     true, {}},
    {"LeavingTheOtherOneEmptiesItToo",
     [](FieldFixture& f) {
         f.fieldA->ActivationEnter(*f.trigger);
         f.fieldB->ActivationEnter(*f.trigger);
         // B uses only the lever slot, so A's trap door goes on stepping. GearA does not come
         // back, since the slot keeps no record of what it held before.
         f.fieldB->ActivationExit(*f.trigger);
     },
     true, {"TrapDoor@P"}},
    {"LeavingWithAnotherTagClearsNothing",
     [](FieldFixture& f) {
         f.fieldA->ActivationEnter(*f.trigger);
         // The tag is checked on the way out too.
         f.fieldA->ActivationExit(*f.stranger);
     },
     true, {"GearA@P", "TrapDoor@P"}},
    {"RegisteringWorksWhileTheDriverIsStoppedButNothingSteps",
     [](FieldFixture& f) { f.fieldA->ActivationEnter(*f.trigger); }, false, {}},
    {"AfterResetAllComponantNothingStepsUntilLeftAndEnteredAgain",
     [](FieldFixture& f) {
         f.fieldA->ActivationEnter(*f.trigger);
         // The reset empties the slots while the trigger is still inside, and the field does not
         // register again by itself.
         f.driver->ResetAllComponant();
     },
     true, {}},
    {"LeftAndEnteredAgainAfterTheReset",
     [](FieldFixture& f) {
         f.fieldA->ActivationEnter(*f.trigger);
         f.driver->ResetAllComponant();
         // Leaving first is what lets the next entering register afresh after the reset.
         f.fieldA->ActivationExit(*f.trigger);
         f.fieldA->ActivationEnter(*f.trigger);
     },
     true, {"GearA@P", "TrapDoor@P"}},
};

TEST(FieldCases, RegisteringAndClearingSlots) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        // The rows share one TEST, so the fixture is built by hand to start with a new world for a
        // row. It needs a subclass because testing::Test leaves TestBody pure virtual.
        struct F : FieldFixture {
            void TestBody() override {}
        } f;
        // The framework calls SetUp only on a fixture it runs itself.
        f.SetUp();
        c.act(f);
        // Set after the action: the flag decides whether the driver steps its slots, not whether a
        // field may register.
        f.driver->RunShadowScript = c.run;
        EXPECT_EQ(f.stepOnce(), c.stepped);
        // The flag and the reference of every slot go together.
        for (const auto& s : Shadow_Material::slots())
            EXPECT_EQ(f.driver->*s.flag, static_cast<bool>(f.driver->*s.reference)) << s.flagField;
        EXPECT_FALSE(f.driver->rotatingWheels_Bool) << "a reference with its flag off is not registered";
    }
}

TEST_F(FieldFixture, AFlagWithoutItsReferenceIsReportedAndSkipped) {
    engine::LogCapture log;
    fieldB->rotatingWheels_Bool = true;
    fieldB->ActivationEnter(*trigger);
    // The second entering shows that the message is given once and not repeated.
    fieldB->ActivationEnter(*trigger);
    EXPECT_FALSE(driver->rotatingWheels_Bool);
    EXPECT_EQ(log.count("rotatingWheels_Bool is set but rotatingWheels_ is empty"), 1);
    // The faulty pair is passed over alone; the lever of the same field is still registered.
    EXPECT_TRUE(driver->gear_And_Switch_Bool);
}

TEST(FieldClassCheck, AReferenceOfTheWrongClassIsDroppedWithAMessage) {
    engine::SceneRunner runner;
    engine::LogCapture log;
    auto& w = runner.world();
    auto& root = w.createObject("Level");
    auto& access = root.addComponent<AccessGetScript>();
    auto& d = w.createObject("Driver");
    access.shadow_Material_ = &d.addComponent<Shadow_Material>();
    auto& wrong = w.createObject("Wheels");
    wrong.transform().setParent(&root.transform());
    auto& wheels = wrong.addComponent<Kestrune_456::RotatingWheels>();
    auto& fo = w.createObject("Field");
    fo.transform().setParent(&root.transform());
    auto& field = fo.addComponent<AccessFeeldPlatform>();
    // The slot's type is wide enough for this to compile, so the class can be checked only at run
    // time.
    field.gear_And_Switch_ = &wheels; // a wheel turner in the lever slot
    field.gear_And_Switch_Bool = true;
    auto& leverObj = w.createObject("Lever");
    leverObj.transform().setParent(&root.transform());
    field.dropDoor_ = &leverObj.addComponent<Kestrune_456::Gear_And_Switch>(); // a lever in the door slot
    field.dropDoor_Bool = true;
    // The references are checked in the first frame, so the wrong ones have to be in place before
    // it.
    runner.runFrame(0.02f);
    EXPECT_TRUE(log.contains("gear_And_Switch_ holds RotatingWheels on 'Wheels', not a Gear_And_Switch; ignored"));
    EXPECT_TRUE(log.contains("dropDoor_ holds Gear_And_Switch on 'Lever', not a DropDoor; ignored"));
    // The flag is switched off along with the dropped reference, so entering later finds no flag
    // without a reference.
    EXPECT_FALSE(field.dropDoor_Bool);
    auto& trigger = w.createObject("Trigger");
    trigger.setTag(AccessFeeldPlatform::TriggerTag);
    field.ActivationEnter(trigger);
    EXPECT_FALSE(access.shadow_Material_->gear_And_Switch_Bool);
}

TEST_F(FieldFixture, AFieldOrMechanismThatGoesAwayLeavesNoSlotBehind) {
    driver->RunShadowScript = true;
    fieldA->ActivationEnter(*trigger);
    runner.world().destroy(&fieldA->gameObject());
    // Destroying takes effect at the end of the frame, so this frame still steps both mechanisms
    // and the next one steps none.
    EXPECT_EQ(stepOnce(), (std::vector<std::string>{"GearA@P", "TrapDoor@P"})); // gone at the frame's end
    EXPECT_EQ(stepOnce(), std::vector<std::string>{});
    EXPECT_FALSE(driver->gear_And_Switch_Bool);
    EXPECT_FALSE(driver->dropBoxTriggerDoor_Bool);

    // A field still standing whose mechanism is destroyed: the slot reads empty, nothing crashes,
    // and the field's own leaving later is harmless.
    fieldB->ActivationEnter(*trigger);
    runner.world().destroy(&gearB->gameObject());
    // This frame carries out the destruction; the one after it shows the empty slot.
    stepOnce();
    EXPECT_EQ(stepOnce(), std::vector<std::string>{});
    // The field still refers to the destroyed lever, and leaving has to cope with that.
    fieldB->ActivationExit(*trigger);
    EXPECT_FALSE(driver->gear_And_Switch_Bool);
}

TEST_F(FieldFixture, ARopeIsShownWhileRegisteredAndHiddenAfter) {
    auto& o = runner.world().createObject("Rope");
    auto& line = o.addComponent<engine::LineRenderer>();
    auto& rope = o.addComponent<Kestrune_456::LineRenderRope>();
    fieldB->lineRenderRope_ = &rope;
    fieldB->lineRenderRope_Bool = true;
    // The rope hides its line in its first frame, before it is registered anywhere.
    runner.runFrame(0.02f);
    EXPECT_FALSE(line.enabled());
    fieldB->ActivationEnter(*trigger);
    EXPECT_TRUE(driver->lineRenderRope_Bool);
    // The line appears on entering and vanishes on leaving directly, with no frame in between.
    EXPECT_TRUE(line.enabled());
    fieldB->ActivationExit(*trigger);
    EXPECT_FALSE(driver->lineRenderRope_Bool);
    EXPECT_FALSE(line.enabled());
}

TEST_F(FieldFixture, ABodyOfTheFieldStaysAwakeWhileTheTriggerIsInside) {
    auto& crate = runner.world().createObject("Crate");
    auto& body = crate.addComponent<engine::Rigidbody2D>();
    fieldB->Rigidbody2D_ = &body;
    fieldB->ActivationEnter(*trigger);
    EXPECT_EQ(body.sleepMode(), engine::RigidbodySleepMode2D::StartAwake) << "only with Rigidbody2D_Bool";
    fieldB->ActivationExit(*trigger);
    // Set between two visits, so that the first runs wholly without the flag and the second wholly
    // with it.
    fieldB->Rigidbody2D_Bool = true;
    fieldB->ActivationEnter(*stranger);
    EXPECT_EQ(body.sleepMode(), engine::RigidbodySleepMode2D::StartAwake);
    fieldB->ActivationEnter(*trigger);
    EXPECT_EQ(body.sleepMode(), engine::RigidbodySleepMode2D::NeverSleep);
    fieldB->ActivationExit(*trigger);
    // Leaving brings back the mode the body had before the visit.
    EXPECT_EQ(body.sleepMode(), engine::RigidbodySleepMode2D::StartAwake);
}

TEST(FieldWithoutRoot, CannotRegisterAndSaysWhy) {
    engine::SceneRunner runner;
    engine::LogCapture log;
    auto& w = runner.world();
    // Has no parent, so there is no level root above it to lead to a driver.
    auto& f = w.createObject("Loose Field").addComponent<AccessFeeldPlatform>();
    auto& trigger = w.createObject("Trigger");
    trigger.setTag(AccessFeeldPlatform::TriggerTag);
    runner.runFrame(0.02f);
    // Must log the reason and return without a driver to register with.
    f.ActivationEnter(trigger);
    EXPECT_TRUE(log.contains("has no AccessGetScript"));
    EXPECT_TRUE(log.contains("no Shadow_Material to register with"));
}

} // namespace
