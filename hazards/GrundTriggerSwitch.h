/*
 * Declares a pressure plate whose settings come in three groups: the arrow volley, the swinging
 * killer with the plate's own turn, and an object made from a template that moves with the plate.
 * Contact sets trigger, enableButton and SwingKill.rotat, and the plate acts on them when
 * FixedUpdateMe is called. The volley's arrows are held by reference in child, under
 * triggerParant.
 */
#pragma once
#include "engine/scene/FieldBinding.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TemplateName.h"
#include "frame/FixedStepped.h"

namespace Kestrune_456 {

class Camera_Zoom;
class DropDust;
class KillingArrows_;
class SwingKiller;

// A pressure plate: the boy or a box on it releases, after a delay, a volley of flying arrows or a
// swinging killer; it can also ease a lever-like object it made. Plates chain, the next stepped in
// the same step.
class GrundTriggerSwitch : public kestrune::engine::Component, public FixedStepped {
public:
    struct Group1 {
        kestrune::engine::TemplateName FlyArrows;
        // Used when FlyArrows is empty.
        kestrune::engine::TemplateName CollitionFlyArrow;
        // While set, contact is ignored, both on entering and on leaving.
        bool Wait = false;
        kestrune::engine::Vector2 setPosition{};
        // The volley's turn, as euler angles in degrees.
        kestrune::engine::Vector3 setRotation{};
        kestrune::engine::Ref<kestrune::engine::Transform> Button;
        // With 0 the parent is still made, but there is nothing to launch.
        int howManyArrows = 0;
        float arrowsDistance = 0.4f;
        // Seconds from the press to the release, copied into lateTimeTrigger, which does the
        // counting.
        float TimeForLateTrigger = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, FlyArrows);
            KESTRUNE_FIELD(f, CollitionFlyArrow);
            KESTRUNE_FIELD(f, Wait);
            KESTRUNE_FIELD(f, setPosition);
            KESTRUNE_FIELD(f, setRotation);
            KESTRUNE_FIELD(f, Button);
            KESTRUNE_FIELD(f, howManyArrows);
            KESTRUNE_FIELD(f, arrowsDistance);
            KESTRUNE_FIELD(f, TimeForLateTrigger);
        }
    };
    struct Group2 {
        kestrune::engine::Ref<SwingKiller> _SwingKiller;
        // The plate's angle in degrees while pressed; it eases back to its starting angle when
        // rotat is cleared.
        float curentRotation = 0.0f;
        float speed = 0.0f;
        // Follows the contact, and drives the lever object in Group3 as well as the plate's turn.
        bool rotat = false;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, _SwingKiller);
            KESTRUNE_FIELD(f, curentRotation);
            KESTRUNE_FIELD(f, speed);
            KESTRUNE_FIELD(f, rotat);
        }
    };
    struct Group3 {
        kestrune::engine::TemplateName CreateObject;
        // Any value but 0 makes the object turn between this and SetRotation; at 0 it slides by
        // setPosition along its local y instead.
        float StartRotation = 0.0f;
        float SetRotation = 0.0f;
        float setPosition = 0.0f;
        float Speed = 0.0f;
        template <class L>
        static void reflect(L& f) {
            KESTRUNE_FIELD(f, CreateObject);
            KESTRUNE_FIELD(f, StartRotation);
            KESTRUNE_FIELD(f, SetRotation);
            KESTRUNE_FIELD(f, setPosition);
            KESTRUNE_FIELD(f, Speed);
        }
    };

    Group1 Arrows;
    Group2 SwingKill;
    Group3 CreateLagSwitch;
    bool hitCameraShake = false;
    kestrune::engine::TemplateName dustPartiles;
    // Must be set along with NextGrundTriggerSwitch for the chain to go on past this plate.
    bool NextUpdate = false;
    kestrune::engine::Ref<GrundTriggerSwitch> NextGrundTriggerSwitch;
    bool particles = false;
    kestrune::engine::Ref<DropDust> ParticlsPlayOnDown;
    kestrune::engine::Ref<Camera_Zoom> CameraShake;
    float rotation = 0.0f;
    // The angle the plate has now, while rotation keeps the one it started with.
    float rotater = 0.0f;
    float lateTimeTrigger = 0.0f;
    bool trigger = false;
    bool enableButton = false;
    kestrune::engine::Ref<kestrune::engine::Object> triggerParant;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> child;
    // True when there is a volley to launch, in spite of its name; it turns false if the arrows
    // could not be built.
    bool arrowNull = false;
    kestrune::engine::Ref<kestrune::engine::Transform> createTransform;
    float mover = 0.0f;
    float arounder = 0.0f;
    kestrune::engine::Vector3 oldPosition{};
    float oldRotation = 0.0f;
    bool switcheEnable = false;
    // World x and y of the button at rest, from which the pressed position is worked out.
    kestrune::engine::Vector2 button{};
    // Limits the dust to one play per release until RestartValue clears it.
    bool oneFrame = false;
    bool arrowUpdate = false;
    float arrowUpdateTime = 0.0f;

    void FixedUpdateMe() override;
    void RestartValue();
    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

    // Flight steps the current volley has had.
    int volleySteps() const { return volleySteps_; }

private:
    void firstEnable();
    void stepOne();
    void buildVolley();
    const kestrune::engine::TemplateName& arrowTemplate() const;
    bool ready_ = false;
    // Back to 0 at each release and at each restart of a plate with a volley.
    int volleySteps_ = 0;
};

} // namespace Kestrune_456
