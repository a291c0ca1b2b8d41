#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {
class BoxCollider2D;
class SpriteRenderer;
struct RaycastHit2D;
} // namespace kestrune::engine

namespace Kestrune_456 {

class RIP;

// A burstable body part: when the boy is crushed and this part is pinched between two surfaces,
// it bursts into pieces stuck to them, a splatter, particles, blood rain or a spray, and stretchy
// strands between the two surfaces, and hides itself until the respawn puts it back.
class BlassBloods : public kestrune::engine::Component {
public:
    template <class T>
    using Ref = kestrune::engine::Ref<T>;
    using TransformRef = Ref<kestrune::engine::Transform>;
    using TemplateName = kestrune::engine::TemplateName;

    bool bloodRope = false;
    int bloodParts = 0;
    float Blood_Splatter_Rotat = 0;
    TemplateName BloodSplatter_Prefab;
    std::vector<Ref<kestrune::engine::SpriteRenderer>> childSprite;
    std::vector<TransformRef> H_Joint2D;
    TemplateName BodyPieces_Prefab;
    TemplateName BloodSpray_Prefab;
    TemplateName BloodRain_Prefab;
    TemplateName BloodRope_Prefab;
    int Mask = 0;
    kestrune::engine::Vector3 position;
    TransformRef CenterPos;
    TransformRef Boy;
    TransformRef upPos, downPos, BloodRopeUp, BloodRopeDown;
    Ref<kestrune::engine::BoxCollider2D> bodyBoxCollider2D;
    Ref<kestrune::engine::SpriteRenderer> bodyPartsSprites;
    Ref<RIP> RIP_Boy;
    float BloodRopeCanterUp = 0;
    float BloodRopeCanterDown = 0;
    float CutDistance = 1;
    float duration = 3;
    bool BrokenBloodRope = false;
    bool Blass = false;
    bool ResetParts = false;

    void VarticalDead();
    void HorizontalDead();
    void OK_Iam_Reset_Value();

    void onEnable() override;

private:
    void burstCommon(const kestrune::engine::Vector3& at);
    void piecesAt(const kestrune::engine::RaycastHit2D& first, const kestrune::engine::RaycastHit2D& second,
                  bool vertical);
    void jointsEnabled(bool on);
    void spritesShown(bool shown);
    void strandStep();
    void centreHome();
    kestrune::engine::Transform* spawnUnderParticals(const TemplateName& name, const kestrune::engine::Vector3& at);
    kestrune::engine::Sequence tearAfter(float seconds);
    bool looked_ = false;
    bool tearPending_ = false;
};

} // namespace Kestrune_456
