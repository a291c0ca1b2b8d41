#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "frame/FixedStepped.h"

namespace kestrune::test {

// A stepped mechanism that writes each step into a journal as "<label>" plus "@P" inside a
// physics step or "@F" outside one; a step with a position adds "(x,y)".
class StepProbe : public engine::Component, public Kestrune_456::FixedStepped {
public:
    StepProbe(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void FixedUpdateMe() override { journal_->push_back(label_ + phase()); }
    void FixedUpdateAt(float x, float y) override {
        journal_->push_back(label_ + phase() + "(" + std::to_string(static_cast<int>(x)) + "," +
                            std::to_string(static_cast<int>(y)) + ")");
    }

private:
    std::string phase() const { return time().inPhysicsStep() ? "@P" : "@F"; }
    std::vector<std::string>* journal_;
    std::string label_;
};

// Marks the frame updates in the same journal.
class FrameMark : public engine::Component {
public:
    explicit FrameMark(std::vector<std::string>& journal) : journal_(&journal) {}
    void onFrame() override { journal_->push_back("frame"); }

private:
    std::vector<std::string>* journal_;
};

} // namespace kestrune::test
