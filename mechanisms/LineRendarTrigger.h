#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Kestrune_456 {

// The cut zone of one rope point: the first collider with the given tag breaks the line there until the
// rope is reset.
class LineRendarTrigger : public kestrune::engine::Component {
public:
    bool BrockTheline = false;
    std::string TagName;

    void ZoneEnter(kestrune::engine::Object& other);
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
};

} // namespace Kestrune_456
