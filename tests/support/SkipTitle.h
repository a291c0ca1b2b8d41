#pragma once
#include "engine/core/World.h"
#include "frame/OpenGametitle.h"
#include "frame/Shadow_Material.h"
#include "frame/Ui_Manu.h"
#include "player/Play_Boy.h"

namespace kestrune::test {

// For scenarios that play a level rather than the start-up, called right after loading the demo
// world: does at once what the title screen hands over at its end (game time running, the boy's
// step and input on, the step driver running), stops the title, and drops the menu's start-up
// sequences (the cover and the level choice at the end of the first frame), so the position a
// test gives the boy stands.
inline void skipTitle(engine::World& world) {
    if (auto* title = world.findFirst<Kestrune_456::OpenGametitle>()) {
        if (title->ScriptRun) title->ScriptRun->RunShadowScript = true;
        title->gameObject().setActive(false);
    }
    if (auto* menu = world.findFirst<Kestrune_456::Ui_Manu>()) {
        menu->stopAllSequences();
        menu->DisplayBlank = false;
        menu->FrontDisplayFrame = false;
        menu->FrontDisplayColor.a = 0.0f;
        if (menu->FrontDisplay) menu->FrontDisplay->color.a = 0.0f;
    }
    world.time().setTimeScale(1.0f);
    if (auto* boy = world.findFirst<Kestrune_456::Play_Boy>()) {
        boy->PlatformeRunning = false;
        boy->blockKeyControl = false;
        boy->PlatformeBlockInput = false;
    }
}

} // namespace kestrune::test
