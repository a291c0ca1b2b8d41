#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

// Big-dust spawner: makes one cloud from its template at its own position.
class Big_Dust_Runner : public kestrune::engine::Component {
public:
    kestrune::engine::TemplateName Big_Dust_Gamobject;
    kestrune::engine::Ref<kestrune::engine::Object> creatObject;

    void Play_Gameobject();
    // Removes the cloud made last; earlier ones fade out by themselves.
    void Play_Gameobject_Reset();
};

} // namespace Kestrune_456
