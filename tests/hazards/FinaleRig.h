/*
 * Builds one connected finale scene in code, for tests to step and inspect. The constructor makes
 * the objects through the base rig, adds their components and then links them, leaving most of the
 * Queen's links to the end because they point at nearly everything else. Tests reach the parts
 * through public pointers, change their fields directly, and move time on with frames() or
 * until(). event() and enterZone() call the handlers at once, without waiting for a clip or for
 * physics.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/IKSolver2D.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateLibrary.h"
#include "hazards/CameraLook.h"
#include "hazards/CloseTome.h"
#include "hazards/EnemyGoingToSleep.h"
#include "hazards/FinalBattle.h"
#include "hazards/GiveHandParticle.h"
#include "hazards/ImageParticle.h"
#include "hazards/PlayerAttackAnimation.h"
#include "hazards/Queen.h"
#include "hazards/QueenGiveHand.h"
#include "hazards/QueenShild.h"
#include "hazards/RIP.h"
#include "hazards/SoleTransfar.h"
#include "mechanisms/TriggerForDropDole.h"
#include "player/Play_Boy.h"
#include "tests/hazards/HazardRig.h"
#include "tests/support/PartnerStandIns.h"

namespace kestrune::test {

// The last level's finale built in code: the Queen with her zone, shield, souls, laser, portal, gift
// emitter, tomb and camera point, the stick and its charge flash as stand-ins, and a boy whose
// controller does not run (his flags are what the finale reads and writes).
struct FinaleRig : HazardRig {
    using Queen = Kestrune_456::Queen;
    // These pointers do not own anything: they look into the scene held by the base rig and must
    // not outlive it. The constructor fills in all of them, so a test can use them without a null
    // check until it destroys an object itself.
    engine::Object* boyObject = nullptr;
    Kestrune_456::Play_Boy* boy = nullptr;
    Kestrune_456::RIP* rip = nullptr;
    engine::Object* queenObject = nullptr;
    Queen* queen = nullptr;
    Kestrune_456::QueenGiveHand* zone = nullptr;
    Kestrune_456::QueenShild* shield = nullptr;
    Kestrune_456::SoleTransfar* soul1 = nullptr;
    Kestrune_456::SoleTransfar* soul2 = nullptr;
    Kestrune_456::FinalBattle* laser = nullptr;
    Kestrune_456::ImageParticle* portal = nullptr;
    Kestrune_456::GiveHandParticle* emitter = nullptr;
    Kestrune_456::PlayerAttackAnimation* walk = nullptr;
    Kestrune_456::EnemyGoingToSleep* sleep = nullptr;
    Kestrune_456::CloseTome* lid = nullptr;
    Kestrune_456::CameraLook* look = nullptr;
    engine::IKSolver2D* ik = nullptr;
    StickOnHand* stick = nullptr;
    InStickFlashEffect* flash = nullptr;
    Kestrune_456::TriggerForDropDole* dropFirst = nullptr;
    Kestrune_456::TriggerForDropDole* drop = nullptr;
    TorchFlipHandIK* arm = nullptr;
    // The transform at index 20 of the RIP part list, which the laser tests use as the point to
    // hit.
    engine::Transform* body = nullptr;
    engine::Transform* handPoint = nullptr;

    // The path is one that should not exist, so the templates available are the ones added as
    // text. The pointer is shared because the world receives it as its template source too.
    std::shared_ptr<engine::TemplateLibrary> templates =
        std::make_shared<engine::TemplateLibrary>("/nonexistent-kestrune-templates");

    FinaleRig() {
        world().setTemplateSource(templates);
        // One object with a light at intensity 0 and a traveller component whose BlueBallLight
        // refers to that light by object id 1 and component type. The name "gift" has to match the
        // entry in the emitter's Trveler list further down.
        templates->addFromText("gift", R"({"objects":[{"id":1,"name":"Gift","components":[
            {"type":"Light2D","fields":{"intensity":0}},
            {"type":"HandGiveParticleTreval","fields":{"BlueBallLight":{"ref":1,"component":"Light2D"}}}]}]})");
        boyObject = &at("Boy", {3010, -58.62f, 0});
        boyObject->setActive(false); // his controller stays still; the finale moves him by his flags
        boy = &boyObject->addComponent<Kestrune_456::Play_Boy>();
        arm = &boyObject->addComponent<TorchFlipHandIK>();
        at("LightWave1", {3010.3f, -57.6f, 0}, boyObject);
        boy->FlashTargetPoint = &at("FlashTargetPoint", {3010, -57.8f, 0}, boyObject).transform();
        auto& ripObject = at("RIP", {0, 0, 0});
        ripObject.setActive(false);
        rip = &ripObject.addComponent<Kestrune_456::RIP>();
        // Twenty-one parts give indexes 0 to 20, and index 20 is read right after the loop. A
        // shorter list would be read past its end.
        for (int i = 0; i < 21; ++i)
            rip->BoySpriteRenderer.emplace_back(&at("Part" + std::to_string(i), {3010, -57.5f, 0}, boyObject).transform());
        body = rip->BoySpriteRenderer[20].get();
        // Code that finds the boy or the RIP record through the shared access object gets these
        // two, so both must exist by this point.
        access->BOY = boy;
        access->RIP_ = rip;

        auto& stickObject = at("Stick", {3011, -57, 0});
        stick = &stickObject.addComponent<StickOnHand>();
        auto& flashObject = at("Flash", {3015, -56, 0});
        flash = &flashObject.addComponent<InStickFlashEffect>();
        dropFirst = &at("DropFirst", {3000, -50, 0}).addComponent<Kestrune_456::TriggerForDropDole>();
        drop = &at("Drop", {3000, -50, 0}).addComponent<Kestrune_456::TriggerForDropDole>();

        auto& laserObject = at("Laser", {3015, -56, 0});
        // Creation order fixes the sibling indexes: Beam 0, StickPoint 1, HitPoint 2, LightRazer
        // 3. The light below goes on child 3 and the laser tests read children 1 and 3, so a name
        // added anywhere but at the end would shift them.
        for (const char* n : {"Beam", "StickPoint", "HitPoint", "LightRazer"}) at(n, {3015, -56, 0}, &laserObject);
        // The light and its intensity of 2 are in place before FinalBattle is added, so the
        // component can find both whenever it first looks. A laser test expects exactly 2 again
        // after a reset.
        laserObject.transform().child(3)->gameObject().addComponent<engine::Light2D>().intensity = 2;
        laser = &laserObject.addComponent<Kestrune_456::FinalBattle>();
        laser->targetPoint = &at("Target", {3010, -57, 0}).transform();
        laser->CameraFollower = &at("Follower", {3012, -57, 0}).transform();
        laser->newLaser = &at("Origin", {3015, -56, 0}).transform();

        queenObject = &at("Queen", {3016.6f, -58.53f, 0});
        queen = &queenObject->addComponent<Queen>();
        sleep = &queenObject->addComponent<Kestrune_456::EnemyGoingToSleep>();
        laser->queen = &queenObject->transform();
        handPoint = &at("HandPoint", {3016, -57, 0}, queenObject).transform();
        queen->getHandPoint = handPoint;
        queen->cameraViwePoint = &at("ViewPoint", {3006.93f, -57.76f, 0}, queenObject).transform();
        // Upper arm, lower arm and hand are nested, each 0.5 lower than its parent, and the
        // solver's effector is the hand at the end of the chain. The solver starts at weight 0, so
        // a later rise shows up as a change from zero.
        auto& upper = at("UpperArm", {3016, -56, 0}, queenObject);
        auto& lower = at("LowerArm", {3016, -56.5f, 0}, &upper);
        auto& hand = at("BackHand", {3016, -57, 0}, &lower);
        auto& ikObject = at("BackArmIK", {3016, -57, 0}, queenObject);
        ik = &ikObject.addComponent<engine::IKSolver2D>();
        ik->effector = &hand.transform();
        ik->weight = 0;
        queen->IkForBackArme = ik;

        // The tag is given explicitly here, while the boy's sensor in enterZone() keeps the
        // default one.
        auto& zoneObject = sensor("QueenZone", {3012, -58, 0}, {2, 2}, "Untagged");
        zone = &zoneObject.addComponent<Kestrune_456::QueenGiveHand>();
        zone->_queen = queen;
        zone->FinalBattle_ = laser;
        auto& walkObject = at("AttackWalk", {0, 0, 0});
        walk = &walkObject.addComponent<Kestrune_456::PlayerAttackAnimation>();
        walk->playerFollower = &at("Marker", {0, 0, 0}).transform();
        walk->PlayerPositions = {{3011.0f, 1.0f}, {3012.0f, 2.0f}};
        walk->speed = 1.0f;
        zone->attackAnimation_ = walk;

        auto& shieldObject = sensor("Shield", {3012.8f, -58, 0}, {1, 2}, "Untagged");
        shield = &shieldObject.addComponent<Kestrune_456::QueenShild>();
        shield->Target = &at("ShieldTarget", {3030, -58, 0}).transform();
        shield->ShildLight = &shieldObject.addComponent<engine::Light2D>();
        shield->ShildLight->intensity = 0;

        // Makes a soul with a light on its own object and three separate points: origin at x 3014,
        // a centre one unit higher at 3013, and target at 3012. `linked` sets both the Queen link
        // and SoulSound, so Soul1 gets them and Soul2 does not. The returned address stays valid
        // after the lambda ends because the component belongs to the scene object.
        auto soul = [&](const std::string& name, bool linked) {
            auto& o = at(name, {3014, -57, 0});
            auto& s = o.addComponent<Kestrune_456::SoleTransfar>();
            s.Sole = &o.addComponent<engine::Light2D>();
            s.OrginPoint = &at(name + "Origin", {3014, -57, 0}).transform();
            s.CenterPoint = &at(name + "Centre", {3013, -56, 0}).transform();
            s.Target = &at(name + "Target", {3012, -57, 0}).transform();
            if (linked) s.queen_ = queen;
            s.SoulSound = linked;
            return &s;
        };
        soul1 = soul("Soul1", true);
        soul2 = soul("Soul2", false);

        auto& portalObject = at("Portal", {3008, -56, 0});
        portal = &portalObject.addComponent<Kestrune_456::ImageParticle>();
        // The gift particles' zone sits three levels above each particle.
        auto& holder = at("Gifts", {3016, -57, 0}, &zone->gameObject());
        // A particle created under this emitter climbs GiftEmitter, then Gifts, then QueenZone.
        // Removing or adding a holder would break that count of three.
        auto& emitterObject = at("GiftEmitter", {3016, -57, 0}, &holder);
        // Start and End become children 0 and 1 and exist before GiveHandParticle is added, so
        // keep them ahead of it and in this order.
        at("Start", {3016, -57, 0}, &emitterObject);
        at("End", {3011, -57, 0}, &emitterObject);
        emitter = &emitterObject.addComponent<Kestrune_456::GiveHandParticle>();
        emitter->Trveler = {"gift"};

        lid = &at("Lid", {3041.68f, -55.03963f, 0}).addComponent<Kestrune_456::CloseTome>();
        look = &at("CameraPoint", {3030, -55, 0}).addComponent<Kestrune_456::CameraLook>();
        sleep->closeTome_ = lid;
        sleep->cameraLook_ = look;

        // Some of these links take a component and others a whole object: the stick, the flash and
        // the two drops are given as objects.
        queen->queenShild_ = shield;
        queen->CameraLook_ = look;
        queen->imageParticle_ = portal;
        queen->finalBattle_ = laser;
        queen->stickOnHand_ = &stickObject;
        queen->InStickFlashEffect_ = &flashObject;
        queen->giveHandParticle_ = emitter;
        queen->queenGiveHand_ = zone;
        queen->attackAnimationPosition = walk;
        queen->SoleTransform1 = soul1;
        queen->SoleTransform2 = soul2;
        queen->forDropDoleFirst = &dropFirst->gameObject();
        queen->forDropDole = &drop->gameObject();
        queen->ShowTheImage1 = 2.0f;
    }

    // An animation event, fired by its name on the Queen's object as her clips do.
    bool event(std::string_view name, std::optional<double> argument = std::nullopt) {
        // The call is addressed to her object by text, so the name must match a registered method
        // exactly. Leaving the argument out passes an empty optional, which is different from
        // passing 0.
        return engine::ComponentRegistry::instance().invoke(*queenObject, name, argument);
    }
    // The boy's sensor walking into the zone.
    void enterZone() {
        // Each call creates another sensor at the zone's own centre and hands its collider
        // straight to the handler, so the entry has happened when this returns.
        auto& s = sensor("BoySensor", {3012, -58, 0}, {0.3f, 0.3f});
        zone->onTriggerEnter(*s.getComponent<engine::BoxCollider2D>());
    }
    // Frames until the condition holds, at most `limit`; returns the frames run.
    template <class F>
    int until(F done, int limit) {
        // The condition is tested before each frame, so 0 means that it already held. A result
        // equal to `limit` does not say whether it came true on the last frame; a caller that
        // needs to know must test the condition again.
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
};

} // namespace kestrune::test
