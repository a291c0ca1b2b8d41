#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class FollowPaths;
class Scorpian;

// Starts the walker under it (its first child) when the boy enters, with the chase sound if asked.
class TriggerForScopions : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<FollowPaths> _followPaths;
    kestrune::engine::Ref<Scorpian> scorpian_;
    bool ChasingSound = false;

    void ResetValue();
    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerStay(kestrune::engine::Collider2D& other) override;

private:
    void find();
};

} // namespace Kestrune_456
