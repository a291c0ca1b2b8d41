#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "frame/AccessGetScript.h"
#include "frame/Shadow_Material.h"
#include "support/HubRig.h"

namespace kestrune::test {

// The sound hub rig plus a level root that points at it and a running step driver: mechanisms made
// under the root find the hub the way a level piece does.
struct PlatformRig : HubRig {
    engine::Object* level = nullptr;
    Kestrune_456::Shadow_Material* driver = nullptr;

    PlatformRig() {
        auto& w = runner.world();
        level = &w.createObject("Level");
        level->addComponent<Kestrune_456::AccessGetScript>().Camera_ = hub;
        driver = &w.createObject("Driver").addComponent<Kestrune_456::Shadow_Material>();
        driver->RunShadowScript = true;
    }

    engine::World& world() { return runner.world(); }
    // An object under the level root (or under the given parent) at a world position.
    engine::Object& make(const std::string& name, float x, float y, engine::Object* parent = nullptr) {
        engine::Object& o = world().createObject(name, &(parent ? parent : level)->transform());
        o.transform().setPosition({x, y, 0});
        return o;
    }
    static float x(const engine::Object& o) { return o.transform().position().x; }
    static float y(const engine::Object& o) { return o.transform().position().y; }
    static float angle(const engine::Object& o) { return o.transform().localEulerAngles().z; }
};

} // namespace kestrune::test
