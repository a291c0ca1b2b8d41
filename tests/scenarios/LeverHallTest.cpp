#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRunner.h"
#include "frame/Shadow_Material.h"
#include "mechanisms/Gear_And_Switch.h"
#include "player/Play_Boy.h"
#include "player/SwitchMove.h"

using namespace kestrune::engine;

namespace {

TEST(LeverHallProbe, Trace) {
    SceneRunner runner;
    std::string error;
    const auto script = ContentFolder::readText(ContentFolder::root().parent_path() / "tests" / "data" / "lever-hall-door.txt");
    ASSERT_TRUE(runner.setInputScript(script.value_or(""), "lever-hall-door.txt", error)) << error;
    ASSERT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    auto* boy = runner.world().findFirst<Kestrune_456::Play_Boy>();
    boy->transform().setPosition({46, 0, 0});
    auto* sm = boy->gameObject().getComponent<Kestrune_456::SwitchMove>();
    auto* lever = runner.world().find("World/Lever Hall/Door Lever")->getComponent<Kestrune_456::Gear_And_Switch>();
    auto* door = runner.world().find("World/Lever Hall/Door");
    auto* drv = runner.world().findFirst<Kestrune_456::Shadow_Material>();
    for (int f = 0; f < 700; ++f) {
        runner.runFrame(1.0f / 60.0f);
        if (f % 10 == 0)
            std::printf("%d boy %.3f %.3f g%d onOff %d mp %d slot %d ms %.1f G %.2f up %d door %.3f\n", f,
                        boy->transform().position().x, boy->transform().position().y, boy->Its_Grund, sm->On_Off,
                        sm->MovePoint, drv->gear_And_Switch_Bool, lever->Move_Side, lever->GEAR_Rotat, lever->ON_OFF,
                        door->transform().position().y);
    }
}

} // namespace
