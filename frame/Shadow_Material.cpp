/*
 * Builds a constant table from the kind list, one entry per mechanism class, and reaches each
 * slot's reference and flag through the member pointers stored there. SetSlot and ClearSlot change
 * a slot, while the physics and after-frame callbacks walk two separate index ranges of the same
 * table, so a slot's number is also its place in the step order. A slot counts as filled only
 * while its flag is set and its reference still resolves. The static asserts hold the table to the
 * order that stepRange relies on.
 */
#include "frame/Shadow_Material.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/MechanismRefCodec.h"

namespace Kestrune_456 {

using kestrune::engine::Log;

namespace {
using SlotTable = std::array<Shadow_Material::SlotInfo, Shadow_Material::SlotCount>;

// Indexed by slot number, from the kind table.
constexpr SlotTable makeSlots() {
    SlotTable slots{};
#define KESTRUNE_SLOT_INFO(Class, number, reference, flag, step)                                                   \
    slots[number] = {#reference, #flag, #Class, &Shadow_Material::reference, &Shadow_Material::flag,               \
                     KESTRUNE_KIND_IS_LATE(step)};
    KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_INFO)
#undef KESTRUNE_SLOT_INFO
    return slots;
}
constexpr SlotTable kSlots = makeSlots();

#define KESTRUNE_SLOT_NUMBER(Class, number, reference, flag, step) number,
constexpr std::array<int, Shadow_Material::SlotCount> kSlotNumbers{KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_NUMBER)};
#undef KESTRUNE_SLOT_NUMBER
// A skipped number would leave a zeroed entry, whose null className and member pointers the loops
// below would then use.
static_assert(kindOrderIsDense(kSlotNumbers), "the slot numbers of the kind table must run 0..n-1, each once");

// FirstLateSlot is a count of the kinds that are not late, and it is used as an index. The two
// agree only if no late slot stands before an early one: with 26 early kinds, indexes 0-25 must be
// early and 26 onward late.
constexpr bool lateSlotsComeLast() {
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        if (kSlots[i].late != (i >= Shadow_Material::FirstLateSlot)) return false;
    return true;
}
static_assert(lateSlotsComeLast(), "the late slots must be the last ones");
} // namespace

const std::array<Shadow_Material::SlotInfo, Shadow_Material::SlotCount>& Shadow_Material::slots() { return kSlots; }

// Compares the text with the class identifier as the kind table spells it, case included. The
// result points into the static table, so callers may keep it.
const Shadow_Material::SlotInfo* Shadow_Material::slotForClass(std::string_view className) {
    for (const auto& s : kSlots)
        if (className == s.className) return &s;
    return nullptr;
}

bool Shadow_Material::SetSlot(Slot slot, kestrune::engine::Component* mechanism) {
    const SlotInfo& s = info(slot);
    (this->*s.reference).reset(mechanism);
    // The flag is read back from the reference, not from the argument, so the two agree even when
    // the reference did not take the component.
    this->*s.flag = static_cast<bool>(this->*s.reference);
    return this->*s.flag;
}

void Shadow_Material::ClearSlot(Slot slot) {
    const SlotInfo& s = info(slot);
    this->*s.flag = false;
    (this->*s.reference).reset();
}

bool Shadow_Material::SlotFilled(Slot slot) const { return SlotMechanism(slot) != nullptr; }

FixedStepped* Shadow_Material::SlotMechanism(Slot slot) const {
    const SlotInfo& s = info(slot);
    return this->*s.flag ? (this->*s.reference).get() : nullptr;
}

void Shadow_Material::ResetAllComponant() {
    for (const auto& s : kSlots) {
        this->*s.flag = false;
        (this->*s.reference).reset();
    }
}

void Shadow_Material::onPhysicsStep() {
    // Clearing RunShadowScript only pauses the stepping: the slots keep their mechanisms and go on
    // when it is set again.
    if (!RunShadowScript) return;
    stepRange(0, FirstLateSlot);
}

void Shadow_Material::onAfterFrame() {
    if (!RunShadowScript) return;
    stepRange(FirstLateSlot, SlotCount);
}

void Shadow_Material::stepRange(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const SlotInfo& s = kSlots[i];
        // Flags are read as the loop reaches them, so a change made to a later slot in this range
        // during a step already counts in the same pass.
        if (!(this->*s.flag)) continue;
        FixedStepped* m = (this->*s.reference).get();
        if (!m) {
            // The mechanism went away while registered (its level piece was destroyed): empty the
            // slot instead of stepping freed memory.
            Log::warningOnce(std::string("Shadow_Material.") + s.referenceField,
                             std::string("Shadow_Material: the mechanism in ") + s.referenceField +
                                 " is gone; slot cleared");
            this->*s.flag = false;
            (this->*s.reference).reset();
            continue;
        }
        // Index 0 is the one kind stepped with this object's position. Renumbering the kinds would
        // hand that call to another class.
        if (i == 0) {
            const auto p = transform().position();
            m->FixedUpdateAt(p.x, p.y);
        } else {
            m->FixedUpdateMe();
        }
    }
}

KESTRUNE_COMPONENT(Shadow_Material, t) {
    KESTRUNE_FIELD(t, RunShadowScript);
    KESTRUNE_FIELD(t, InShadowsMat);
#define KESTRUNE_SLOT_FIELDS(Class, number, reference, flag, step)                                                 \
    KESTRUNE_FIELD(t, reference);                                                                                   \
    KESTRUNE_FIELD(t, flag);
    KESTRUNE_SLOT_KINDS(KESTRUNE_SLOT_FIELDS)
#undef KESTRUNE_SLOT_FIELDS
    t.method("ResetAllComponant", &Shadow_Material::ResetAllComponant);
}

} // namespace Kestrune_456
