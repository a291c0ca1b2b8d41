#pragma once
#include <string>
#include <vector>

namespace kestrune::engine {

class Object;

struct SceneLoadResult {
    bool ok = false;
    std::string error;            // names the file, the object id and name, and the field
    std::vector<Object*> roots;   // the new root objects, in file order
};

} // namespace kestrune::engine
