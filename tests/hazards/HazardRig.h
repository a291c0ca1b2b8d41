#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/AccessGetScript.h"
#include "tests/support/HubRig.h"

namespace kestrune::test {

// A level root holding the sound hub (as the level's AccessGetScript gives it), one physics step
// per frame, and small builders for the hazards' fixtures.
struct HazardRig : HubRig {
    engine::Object* level = nullptr;
    Kestrune_456::AccessGetScript* access = nullptr;

    HazardRig() {
        world().time().setFixedDeltaTime(kDt);
        level = &world().createObject("Level");
        access = &level->addComponent<Kestrune_456::AccessGetScript>();
        access->Camera_ = hub;
    }
    engine::World& world() { return runner.world(); }

    engine::Object& at(const std::string& name, engine::Vector3 p, engine::Object* parent = nullptr) {
        auto& o = world().createObject(name, parent ? &parent->transform() : &level->transform());
        o.transform().setPosition(p);
        return o;
    }
    // A static box on the strike layer.
    engine::Object& wall(const std::string& name, engine::Vector3 p, engine::Vector2 size, int layer = 23) {
        auto& o = at(name, p);
        o.setLayer(layer);
        o.addComponent<engine::BoxCollider2D>().setSize(size);
        return o;
    }
    // A trigger with its own kinematic body, tagged as the boy's sensor unless told otherwise.
    engine::Object& sensor(const std::string& name, engine::Vector3 p, engine::Vector2 size,
                           const char* tag = "PalyerTrigger") {
        auto& o = at(name, p);
        o.setTag(tag);
        o.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& c = o.addComponent<engine::BoxCollider2D>();
        c.setSize(size);
        c.setTrigger(true);
        return o;
    }
    void steps(int n) { frames(n); }
};

} // namespace kestrune::test
