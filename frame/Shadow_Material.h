#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "frame/MechanismKinds.h"
#include "frame/MechanismRef.h"

namespace Kestrune_456 {

// The step driver: one slot per mechanism class, so at most one mechanism of each class runs at a time.
// While RunShadowScript is set it steps the filled slots 1-26 each physics step, in slot order,
// and slots 27-30 after every frame update. Activation fields fill and clear the slots.
class Shadow_Material : public kestrune::engine::Component {
public:
    // Valued by slot number, from the kind table.
    enum class Slot : int {
#define KESTRUNE_SLOT_VALUE(Class, number, reference, flag, step) Class = number,
        KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_VALUE)
#undef KESTRUNE_SLOT_VALUE
    };
#define KESTRUNE_SLOT_COUNT(Class, number, reference, flag, step) +1
    static constexpr std::size_t SlotCount = 0 KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_COUNT);
#undef KESTRUNE_SLOT_COUNT
    // Slots from this index on are stepped after the frame updates (the late slots come last).
#define KESTRUNE_SLOT_PHYSICS(Class, number, reference, flag, step) +(KESTRUNE_KIND_IS_LATE(step) ? 0 : 1)
    static constexpr std::size_t FirstLateSlot = 0 KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_PHYSICS);
#undef KESTRUNE_SLOT_PHYSICS

    struct SlotInfo {
        const char* referenceField;
        const char* flagField;
        const char* className;
        MechanismRef Shadow_Material::*reference;
        bool Shadow_Material::*flag;
        bool late;
    };
    static const std::array<SlotInfo, SlotCount>& slots();
    static const SlotInfo& info(Slot slot) { return slots()[static_cast<std::size_t>(slot)]; }
    // The slot that steps the named mechanism class, or nullptr.
    static const SlotInfo* slotForClass(std::string_view className);

    bool RunShadowScript = false;
    // The shadow material the level's shadow overlays share (scene-set).
    kestrune::engine::Ref<kestrune::engine::Material> InShadowsMat;

    // Each slot's mechanism and its flag.
#define KESTRUNE_SLOT_MEMBERS(Class, number, reference, flag, step)                                                \
    MechanismRef reference;                                                                                         \
    bool flag = false;
    KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_MEMBERS)
#undef KESTRUNE_SLOT_MEMBERS

    // Writes a mechanism into its slot (replacing what the slot held). A component that is not
    // a stepped mechanism leaves the slot empty. Returns whether the slot is now filled.
    bool SetSlot(Slot slot, kestrune::engine::Component* mechanism);
    void ClearSlot(Slot slot);
    bool SlotFilled(Slot slot) const;
    // The mechanism the slot holds, empty when the flag is clear or the mechanism is gone.
    FixedStepped* SlotMechanism(Slot slot) const;

    // Empties every slot, the fly swarm's included.
    void ResetAllComponant();

    void onPhysicsStep() override;
    void onAfterFrame() override;

private:
    void stepRange(std::size_t first, std::size_t end);
};

} // namespace Kestrune_456
