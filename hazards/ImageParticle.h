#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune_456 {

class Camera_Zoom;

// The vision portal: a ring of particles whose four blockers slide apart as it grows, with the door
// or the stick image shown inside.
class ImageParticle : public kestrune::engine::Component {
public:
    template <class T>
    using Ref = kestrune::engine::Ref<T>;

    Ref<kestrune::engine::ParticleSystem> particleSystem_;
    Ref<kestrune::engine::Transform> Right_Blocker;
    Ref<kestrune::engine::Transform> Left_Blocker;
    Ref<kestrune::engine::Transform> Top_Blocker;
    Ref<kestrune::engine::Transform> Bottum_Blocker;
    Ref<kestrune::engine::SpriteRenderer> Stick_Image;
    Ref<kestrune::engine::SpriteRenderer> Door_Image;
    bool PortalOpen = false;
    bool Image1 = false;
    bool image2 = false;
    bool Reset = false;
    float floatSize = 0;
    bool frame = false;
    Ref<Camera_Zoom> Sounds;

    void onStart() override;
    void onFrame() override;

private:
    void place();
    kestrune::engine::Sequence lowerImageMagicLater();
    kestrune::engine::Vector3 right_, left_, top_, bottom_;
    bool ready_ = false;
};

} // namespace Kestrune_456
