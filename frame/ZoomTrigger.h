#pragma once
#include "engine/core/Component.h"

namespace Kestrune_456 {

// Marks a zoom zone: the lever grab zone copies ZoomFocusSize into the camera's target size.
class ZoomTrigger : public kestrune::engine::Component {
public:
    float ZoomFocusSize = 6;
};

} // namespace Kestrune_456
