#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldBinding.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

class AcssesOtherScript;
class Camera_Zoom;
class RefreshScript;

// A pressure plate: made from CreateObject as a child, it sinks (or turns) while a load tagged
// triggeringName stands on it and, once its delay has run, cuts ropes, starts movers or turns a crank.
class TriggerForSwitch : public kestrune::engine::Component {
public:
    enum class forScript : int32_t { ropes = 0, moves = 1, moveAndRopeCut = 2, operatingGearDoor = 3 };
    friend constexpr int kestruneEnumCount(forScript) { return 4; }

    struct Group1 {
        float StartRotation = 0.0f; // 0: the plate sinks instead of turning
        float SetRotation = 0.0f;
        float setPosition = 0.0f;
        bool NotHoldForTime = false;
        float TimeForLateTrigger = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, StartRotation);
            KESTRUNE_FIELD(f, SetRotation);
            KESTRUNE_FIELD(f, setPosition);
            KESTRUNE_FIELD(f, NotHoldForTime);
            KESTRUNE_FIELD(f, TimeForLateTrigger);
        }
    };

    kestrune::engine::TemplateName CreateObject;
    Group1 Setting;
    forScript thisIsFor = forScript::ropes;
    std::string triggeringName;
    bool Dubble = false;
    float Speed = 1.0f;
    bool LittleDropSound = false;
    bool BigDropSound = false;

    bool switcheEnable = false;
    bool trigger = false;
    bool oneFrameScript = false;
    bool triggerFrame = false;
    bool gearFrame = false;
    float lateTimeTrigger = 0.0f;
    float mover = 0.0f;
    float oldPosition = 0.0f;
    float arounder = 0.0f;
    float oldRotation = 0.0f;
    bool Doit = false;
    bool resetEnum = false; // never raised: the value the ropes action writes, so it cuts them
    kestrune::engine::Ref<kestrune::engine::Transform> createTransform;
    kestrune::engine::Ref<AcssesOtherScript> AcssesOther;
    kestrune::engine::Ref<RefreshScript> refreshScript;
    kestrune::engine::Ref<Camera_Zoom> Sounds;

    void onEnable() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    void firstEnable();
    void runAction();
    bool turning() const { return Setting.StartRotation != 0.0f; }
    bool created_ = false;
};

} // namespace Kestrune_456
