#pragma once
#include <cstdint>

namespace kestrune::engine {

// The world's clock. Inside a physics step, deltaTime() reads as the fixed step.
class Time {
public:
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0.0001f ? dt : 0.0001f; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s > 0 ? s : 0; }
    // Scaled game time; inside a physics step, the time of that step.
    double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double realTime() const { return realTime_; }
    int64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }
    // The longest scaled frame time counted per frame; caps the physics steps of one slow frame.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s > fixedDeltaTime_ ? s : fixedDeltaTime_; }

private:
    friend class World;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0;
    double fixedTime_ = 0;
    double realTime_ = 0;
    int64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

} // namespace kestrune::engine
