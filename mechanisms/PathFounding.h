#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

// The roller machine's bucket conveyor: two pairs of buckets run their ways and the one that has passed the
// middle goes back to the start.
class PathFounding : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> R_Buckets;
    kestrune::engine::Vector2 StartPosition{}, MiddlePosition{}, endPosition{};
    kestrune::engine::Vector2 RightStartPosition{1051.01f, 57.66f};
    kestrune::engine::Vector2 RightMiddlePosition{1051.01f, 23.73f};
    kestrune::engine::Vector3 RightEndPosition{1051.02f, -9.25f, 0.0f};
    float Speed = 0.0f;
    bool OnEleveator = false;
    bool chenger = false, chengerR = false;
    bool Reset = false;
    kestrune::engine::Ref<kestrune::engine::Transform> ElevatorVolumeOb;

    void ResetSript();

    void onStart() override;
    void onFrame() override;

    bool usable() const { return usable_; }

private:
    kestrune::engine::Transform* bucket(int i) const;
    bool usable_ = false;
};

} // namespace Kestrune_456
