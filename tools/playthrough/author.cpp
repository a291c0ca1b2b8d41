// Writes the whole-game input script: plays the demo world from its title by a plan of steps, each waiting
// on what the game shows (frames gone by, where the boy stands in a level, a death, the way back, a menu
// button on screen) and then pressing keys or touching a button, records what it played with the window's
// recorder and prints it. Played by the runner from the same start, the script plays the same game:
//   build/kestrune-author EMPTY_FOLDER > content/playthrough-input.txt
// (the folder is the game's data folder for the run: empty, so that the plan starts a new game).
// It stops with a message and exit code 1 when a step waits longer than its time.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/KeyNames.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/GameRegistry.h"
#include "frame/MainLevels.h"
#include "frame/Ui_Manu.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "tools/playthrough/Plan.h"

using namespace kestrune::engine;
using namespace Kestrune_456;
using kestrune::playthrough::Step;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Plays the plan into the world's input, one step at a time; the recorder around it writes the script.
class PlanSource : public InputSource {
public:
    explicit PlanSource(const std::vector<Step>& plan) : plan_(plan) {}

    void poll(World& world) override {
        Input& in = world.serviceOrDefault<Input>();
        in.beginFrame();
        if (pointerUp_) {
            in.pushPointer({0, *pointerUp_, PointerPhase::Up});
            pointerUp_.reset();
        }
        for (Key k : tapped_) in.setKey(k, false);
        tapped_.clear();
        ++frame_;
        ++waited_;
        while (next_ < plan_.size() && ready(world, plan_[next_])) {
            if (!act(world, in, plan_[next_])) return;
            if (recorder_ && plan_[next_].note) recorder_->comment(plan_[next_].note);
            ++next_;
            waited_ = 0;
            if (plan_[next_ - 1].what == Step::Do::Button) break; // one touch a frame
        }
    }

    void setRecorder(InputRecorder* r) { recorder_ = r; }
    bool done() const { return next_ >= plan_.size(); }
    // The step that waits longer than its time, or none.
    const Step* stuck() const {
        if (next_ < plan_.size() && waited_ > plan_[next_].within) return &plan_[next_];
        return failed_;
    }
    std::size_t stepIndex() const { return next_; }
    bool waitsForDeath() const { return next_ < plan_.size() && plan_[next_].when == Step::When::Died; }

private:
    bool ready(World& world, const Step& s) {
        auto* boy = world.findFirst<Play_Boy>();
        auto* rip = world.findFirst<RIP>();
        const float bx = boy ? boy->transform().position().x : 0.0f;
        const float origin = MainLevels::startOf(MainLevels::clamp(s.level > 0 ? s.level : 1)).x;
        switch (s.when) {
        case Step::When::Frames: return waited_ >= s.value;
        case Step::When::XAtLeast: return boy && bx >= origin + s.value;
        case Step::When::XAtMost: return boy && bx <= origin + s.value;
        case Step::When::Died: return rip && rip->DEAD;
        case Step::When::Back: return rip && !rip->DEAD;
        case Step::When::Shown: return button(world, s.name) != nullptr;
        case Step::When::MenuOpen: {
            auto* menu = world.findFirst<Ui_Manu>();
            return menu && menu->uiManuFrame == (s.value > 0);
        }
        }
        return false;
    }

    static Button* button(World& world, const std::string& name) {
        for (const auto& o : world.objects())
            if (o->name() == name && o->activeInHierarchy() && !o->isDestroying())
                if (auto* b = o->getComponent<Button>(); b && b->interactable) return b;
        return nullptr;
    }

    bool act(World& world, Input& in, const Step& s) {
        switch (s.what) {
        case Step::Do::Nothing: return true;
        case Step::Do::Press:
        case Step::Do::Release:
        case Step::Do::Tap: {
            const auto key = KeyNames::fromName(s.name == "jump" ? "lctrl" : s.name == "action" ? "return" : s.name);
            if (!key) {
                failed_ = &s;
                return false;
            }
            in.setKey(*key, s.what != Step::Do::Release);
            if (s.what == Step::Do::Tap) tapped_.push_back(*key);
            return true;
        }
        case Step::Do::Button: {
            Button* b = button(world, s.name);
            auto* rect = b ? b->gameObject().getComponent<RectTransform>() : nullptr;
            if (!rect) {
                failed_ = &s;
                return false;
            }
            const Vector2 c = rect->screenCenter();
            in.pushPointer({0, {c.x, c.y}, PointerPhase::Down});
            pointerUp_ = PointerPosition{c.x, c.y};
            return true;
        }
        }
        return true;
    }

    const std::vector<Step>& plan_;
    std::size_t next_ = 0;
    int frame_ = 0;
    int waited_ = 0;
    std::vector<Key> tapped_;
    std::optional<PointerPosition> pointerUp_;
    InputRecorder* recorder_ = nullptr;
    const Step* failed_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    GameRegistry::registerAll();
    if (argc != 2) {
        std::cerr << "usage: kestrune-author EMPTY_FOLDER > content/playthrough-input.txt\n";
        return 1;
    }
    DataFolder::setOverride(argv[1]);
    SceneRunner runner;
    World& world = runner.world();
    const std::vector<Step> plan = kestrune::playthrough::wholeGame();
    PlanSource source(plan);
    InputRecorder recorder(source);
    source.setRecorder(&recorder);
    world.setInputSource(&recorder);
    std::string error;
    if (!runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) {
        std::cerr << "kestrune-author: " << error << "\n";
        return 1;
    }
    int rc = 0;
    bool wasDead = false;
    for (int f = 0; !source.done(); ++f) {
        const bool planned = source.waitsForDeath();
        runner.runFrame(kDt);
        auto* rip = world.findFirst<RIP>();
        const bool dead = rip && rip->DEAD;
        if (dead && !wasDead && !planned) {
            auto* boy = world.findFirst<Play_Boy>();
            std::cerr << "kestrune-author: the boy died at step " << source.stepIndex() << ", frame " << f
                      << ", at " << (boy ? boy->transform().position().x : 0.0f) << ", "
                      << (boy ? boy->transform().position().y : 0.0f) << "\n";
            rc = 1;
            break;
        }
        wasDead = dead;
        if (const Step* s = source.stuck()) {
            auto* boy = world.findFirst<Play_Boy>();
            std::cerr << "kestrune-author: step " << source.stepIndex() << " (" << (s->note ? s->note : "no note")
                      << ") did not come within " << s->within << " frames; frame " << f << ", the boy at "
                      << (boy ? boy->transform().position().x : 0.0f) << ", "
                      << (boy ? boy->transform().position().y : 0.0f) << "\n";
            for (const auto& o : world.objects())
                if (o->name() == s->name)
                    if (auto* b = o->getComponent<Button>())
                        std::cerr << "  " << s->name << ": active " << o->activeInHierarchy() << ", interactable "
                                  << b->interactable << "\n";
            if (auto* m = world.findFirst<Ui_Manu>())
                std::cerr << "  menu: open " << m->uiManuFrame << " Pause " << m->Pause << " blank " << m->DisplayBlank
                          << " front " << m->FrontDisplayFrame << " pauseFrame " << m->pauseFrame << " scale "
                          << world.time().timeScale() << "\n";
            rc = 1;
            break;
        }
    }
    world.setInputSource(nullptr);
    std::cout << recorder.text();
    DataFolder::clearOverride();
    return rc;
}
