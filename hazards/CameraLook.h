#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrune_456 {

class Camera_Zoom;

// The last camera point: the camera follows it to the tomb, then up and out, and once it stands
// exactly at its end the end title is asked for.
class CameraLook : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<Camera_Zoom> CameraAndZoom;
    kestrune::engine::Vector3 getFirstPosition{3042.92f, -54.84f, 0};
    kestrune::engine::Vector3 finalePos{3042.92f, -48.34f, 0};
    kestrune::engine::Vector3 oldPosition;
    bool CameraPos = false;
    bool frame = false;
    int level = 0; // 0 first approach, 1 final approach, 2 done
    bool frameZoom = false;

    void ScriptReset();
    void onStart() override;
    void onAfterFrame() override;

private:
    bool ready_ = false;
};

} // namespace Kestrune_456
