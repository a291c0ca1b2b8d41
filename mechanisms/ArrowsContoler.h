#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class PullUpArrows;
class RIP;

// A row of spike arrows that shoot up out of the floor while the boy stands over it: up for timer
// seconds, down for waitDownTimer seconds, again, until he has left; an arrow that pins him (Push)
// holds them all up until the reset.
class ArrowsContoler : public kestrune::engine::Component, public FixedStepped {
public:
    bool Freez = false;
    bool dont = false;
    bool Glidge = false;
    bool Push = false;
    float timer = 1.0f;
    float waitDownTimer = 1.0f;
    std::vector<kestrune::engine::Ref<PullUpArrows>> PullUpArrows_;
    float setTime = 0.0f;
    bool up = false;
    bool down = false;
    bool frame = false;
    bool pushFrame = false;
    bool startar = false;
    bool Stop = false;
    kestrune::engine::Ref<RIP> RIP_;
    kestrune::engine::Ref<Camera_Zoom> shakeCamera;

    void FixedUpdateMe() override;
    void ResetValue();
    void Mover();

    void onStart() override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    void pullAll(bool pull);
    bool ready_ = false;
};

} // namespace Kestrune_456
