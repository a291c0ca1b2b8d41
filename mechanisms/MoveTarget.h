#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;

// A block that eases to its goal (start + target) while its driver holds it and back when let go;
// every arrival but the first shakes and sounds.
class MoveTarget : public kestrune::engine::Component {
public:
    kestrune::engine::Vector2 target{};
    kestrune::engine::Vector2 oldTarget{};
    bool LoclePosition = false;
    float speed = 1.0f;
    kestrune::engine::Ref<DropDust> dropDust;
    bool shake = false;
    bool firstFrame = false;
    kestrune::engine::Ref<Camera_Zoom> shakingCamera;

    void MoveArrows(bool move);
    void ResetTriggerValue(bool set);

    void onStart() override;

private:
    void firstEnable();
    kestrune::engine::Vector2 position() const;
    void place(kestrune::engine::Vector2 p);
    bool ready_ = false;
};

} // namespace Kestrune_456
