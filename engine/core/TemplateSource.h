#pragma once
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {

class World;
class Object;
class Transform;

// Where placement of an instantiated template comes from.
struct Placement {
    bool atWorldPose = false; // false: keep the template's own local pose under the parent
    Vector3 position{};
    Quaternion rotation{};
};

// Makes objects from templates (scene files instantiated at run time). Implemented by the scene loader.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // Returns the new root object, named "<template root name>(Clone)", or nullptr (logged) on failure.
    virtual Object* instantiate(World& world, std::string_view templateName, Transform* parent,
                                const Placement& placement) = 0;
    virtual bool hasTemplate(std::string_view templateName) = 0;
};

} // namespace kestrune::engine
