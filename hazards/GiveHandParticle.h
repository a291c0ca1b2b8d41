#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateName.h"

namespace Kestrune_456 {

class Camera_Zoom;

// The Queen's gift emitter: each request makes one gift particle from its template, under itself.
class GiveHandParticle : public kestrune::engine::Component {
public:
    kestrune::engine::TemplateName Trveler;
    bool Create = false;
    kestrune::engine::Ref<kestrune::engine::Object> creatGameOB;

    void ResetScript();
    void onStart() override;
    void onFrame() override;

    // Whether the emitter has the start and end points its particles fly between.
    bool usable() const { return usable_; }

private:
    kestrune::engine::Ref<Camera_Zoom> sounds_;
    bool usable_ = true;
};

} // namespace Kestrune_456
