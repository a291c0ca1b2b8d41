#pragma once
#include <array>
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "frame/MechanismKinds.h"
#include "frame/MechanismRef.h"
#include "frame/Shadow_Material.h"

namespace kestrune::engine {
class Rigidbody2D;
}

namespace Kestrune_456 {

// Activation field of a level part: while the driver's activation trigger (a collider tagged
// "TIRGGER OTHER SCRIPT") is inside its zone, the part's listed mechanisms stand in the driver's
// slots. Entering writes them (the last field entered wins a slot); leaving clears them.
class AccessFeeldPlatform : public kestrune::engine::Component {
public:
    static constexpr const char* TriggerTag = "TIRGGER OTHER SCRIPT";

    struct Kind {
        Shadow_Material::Slot slot;
        const char* referenceField;
        const char* flagField;
        MechanismRef AccessFeeldPlatform::*reference;
        bool AccessFeeldPlatform::*flag;
    };
#define KESTRUNE_FIELD_KIND_COUNT(Class, order, reference, flag) +1
    static constexpr std::size_t KindCount = 0 KESTRUNE_FIELD_KINDS(KESTRUNE_FIELD_KIND_COUNT);
#undef KESTRUNE_FIELD_KIND_COUNT
    // The kinds in the order they are written into the driver.
    static const std::array<Kind, KindCount>& kinds();

    kestrune::engine::Ref<Shadow_Material> Shadow_Material_;

    // Each kind's mechanism and whether the field lists it, from the kind table.
#define KESTRUNE_FIELD_KIND_MEMBERS(Class, order, reference, flag)                                                 \
    MechanismRef reference;                                                                                         \
    bool flag = false;
    KESTRUNE_FIELD_KINDS(KESTRUNE_FIELD_KIND_MEMBERS)
#undef KESTRUNE_FIELD_KIND_MEMBERS
    kestrune::engine::Ref<kestrune::engine::Rigidbody2D> Rigidbody2D_;
    bool Rigidbody2D_Bool = false;

    // What the trigger hooks do with the other collider's object.
    void ActivationEnter(kestrune::engine::Object& other);
    void ActivationExit(kestrune::engine::Object& other);

    void onStart() override;
    void onDisable() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    Shadow_Material* driver();
    bool listed(const Kind& kind) const;
    bool checkedKinds_ = false;
};

} // namespace Kestrune_456
