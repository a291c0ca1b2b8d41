#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Kestrune_456 {

class FollowPaths;

// Makes its walker restart at its first stop point on the next reset, once the boy has entered.
class ScorpionPathTrigger : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<FollowPaths> followPaths_;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
