#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace kestrune::engine {

// A look shared by several renderers (the shadow walls of a level use one): changing it changes all of them.
// It lives on an object of the scene and renderers refer to it.
class Material : public Component {
public:
    Color color = Color::black();
};

} // namespace kestrune::engine
