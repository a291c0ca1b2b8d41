#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

// Keeps a fresh copy of a wheel template as its child; a reset replaces the copy, at most once per 2 s.
class ReCreateAndDestroyPrefab : public kestrune::engine::Component {
public:
    kestrune::engine::TemplateName WheelPrefab;
    kestrune::engine::Ref<kestrune::engine::Object> wheelPrefabObject;
    int wheelIndex = 0;

    void CreatePrefab();
    void DestroyPrefab();

    void onStart() override;

private:
    kestrune::engine::Sequence unblockLater();
};

} // namespace Kestrune_456
