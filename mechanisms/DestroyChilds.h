#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class PolygonCollider2D;
}

namespace Kestrune_456 {

class Camera_Zoom;
class MoveThings;
class RefreshScript;
class TriggerForDistroy;

// A crumbling floor: the boy or a box sets it off, every piece starts to fade and fall, and its mover
// starts. Its reset hub's flag puts the floor and its pieces back.
class DestroyChilds : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<TriggerForDistroy>> child;
    kestrune::engine::Ref<MoveThings> DoScipt;
    bool DropSound = false;

    bool dropSoundBackup = false;

    void Break();
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    kestrune::engine::Ref<kestrune::engine::PolygonCollider2D> polygon;
    kestrune::engine::Ref<RefreshScript> RefreshScript_;
    kestrune::engine::Ref<Camera_Zoom> Sounds;
};

} // namespace Kestrune_456
