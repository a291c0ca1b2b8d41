#pragma once
#include "engine/core/Component.h"

namespace kestrune::engine {

// Marks where sound is heard from (the camera). Without one, an object tagged "MainCamera"
// stands in; without that, the origin.
class AudioListener : public Component {
public:
    void onCreate() override;
};

} // namespace kestrune::engine
