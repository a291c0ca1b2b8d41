#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class RefreshScript;

// A platform that moves leg by leg between way points with eased motion (or spins), each rendered
// frame while its activation trigger is in its zone. A raised Switch starts the next leg.
class PlatformMoveController2D : public kestrune::engine::Component {
public:
    enum class choice : int32_t { Move = 0, Rotat = 1 };
    friend constexpr int kestruneEnumCount(choice) { return 2; }

    // Scene-set.
    choice Optiuon = choice::Move;
    float RotatValue = 0.0f;
    std::vector<kestrune::engine::Vector3> localWaypoints{{0, 0, 0}, {0, 5, 0}};
    float speed = 3.0f;
    float easeAmount = 0.15f;
    float waitTime = 1.0f;
    bool Switch = false;
    bool Circle = false;
    bool AutoCircle = false;

    // State.
    std::vector<kestrune::engine::Vector3> globalWaypoints;
    int fromWaypointIndex = 0;
    float percentBetweenWaypoints = 0.0f;
    float nextMoveTime = 0.0f;
    float times = 0.0f;
    bool firstStart = false;
    bool trigger = false;
    kestrune::engine::Vector3 startPosition{};

    void Restart();
    kestrune::engine::Vector3 CalculatePlatformMovement();
    void CalculatePlatformRotate();
    float Ease(float x) const;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    bool ready_ = false;
    kestrune::engine::Ref<RefreshScript> refreshScript_;
};

} // namespace Kestrune_456
