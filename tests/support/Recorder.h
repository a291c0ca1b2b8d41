/*
 * Appends one journal entry for each component hook that runs, so recorders sharing a journal show
 * the order of hooks across objects. A recorder labelled "a" adds "a:start" from onStart.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kestrune::test {

// A component that writes every hook it receives into a shared journal, as "<label>:<hook>".
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("after"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
    // Not owned: the journal must outlive the component, because onDestroy still writes to it.
    std::vector<std::string>* journal_;
    std::string label_;
};

} // namespace kestrune::test
