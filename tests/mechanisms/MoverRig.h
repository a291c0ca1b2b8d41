#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "frame/AccessGetScript.h"
#include "frame/Shadow_Material.h"
#include "tests/support/HubRig.h"

namespace kestrune::test {

// The sound hub rig with a level root that leads to it and a running step driver: mechanisms made with
// make() find the hub the way level pieces do. Frames are 1/64 s, one physics step each.
struct MoverRig : HubRig {
    engine::Object* level = nullptr;
    Kestrune_456::Shadow_Material* driver = nullptr;
    Kestrune_456::AccessGetScript* access = nullptr;

    MoverRig() {
        auto& w = runner.world();
        w.time().setFixedDeltaTime(kDt);
        level = &w.createObject("Level");
        access = &level->addComponent<Kestrune_456::AccessGetScript>();
        access->Camera_ = hub;
        hub->follower = &w.createObject("Boy Stand-in").transform();
        hub->follower->setPosition({1000, 1000, 0});
        driver = &w.createObject("Driver", &level->transform()).addComponent<Kestrune_456::Shadow_Material>();
        driver->RunShadowScript = true;
        access->shadow_Material_ = driver;
    }
    engine::Object& make(const std::string& name, engine::Vector3 at = {}) {
        auto& o = runner.world().createObject(name, &level->transform());
        o.transform().setPosition(at);
        return o;
    }
    engine::World& world() { return runner.world(); }
};

} // namespace kestrune::test
