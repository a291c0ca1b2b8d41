#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/playthrough/Step.h"

namespace kestrune::playthrough {

// Builds a plan: each wait starts a step, the actions after it happen on the frame it holds.
class Plan {
public:
    Plan& frames(int n) { return wait(Step::When::Frames, 0, static_cast<float>(n)); }
    Plan& at(int level, float x) { return wait(Step::When::XAtLeast, level, x); }
    Plan& backTo(int level, float x) { return wait(Step::When::XAtMost, level, x); }
    Plan& died() { return wait(Step::When::Died, 0, 0); }
    Plan& back() { return wait(Step::When::Back, 0, 0); }
    Plan& shown(const std::string& button) {
        wait(Step::When::Shown, 0, 0);
        steps_.back().name = button;
        return *this;
    }
    Plan& menu(bool open) { return wait(Step::When::MenuOpen, 0, open ? 1.0f : 0.0f); }

    Plan& press(const std::string& key) { return act(Step::Do::Press, key); }
    Plan& release(const std::string& key) { return act(Step::Do::Release, key); }
    Plan& tap(const std::string& key) { return act(Step::Do::Tap, key); }
    Plan& touch(const std::string& button) { return act(Step::Do::Button, button); }
    // A comment for the script at the last step.
    Plan& note(const char* text) {
        steps_.back().note = text;
        return *this;
    }
    // How long the last wait may take, in frames.
    Plan& within(int frames) {
        steps_.back().within = frames;
        return *this;
    }

    std::vector<Step> steps() && { return std::move(steps_); }

private:
    Plan& wait(Step::When when, int level, float value) {
        Step s;
        s.when = when;
        s.level = level;
        s.value = value;
        steps_.push_back(s);
        open_ = true;
        return *this;
    }
    Plan& act(Step::Do what, const std::string& name) {
        if (!open_ || steps_.back().what != Step::Do::Nothing) wait(Step::When::Frames, 0, 0);
        steps_.back().what = what;
        steps_.back().name = name;
        return *this;
    }
    std::vector<Step> steps_;
    bool open_ = false;
};

// The whole game, from the title through every level to the end title and a new game.
std::vector<Step> wholeGame();

} // namespace kestrune::playthrough
