/*
 * Turns overlap with the tagged trigger into writes to the Shadow_Material slots, driven by one
 * table built from KESTRUNE_FIELD_KINDS. onStart finds the driver through the level root and drops
 * references of the wrong class. Entering copies each listed reference into its slot and raises
 * the slot's flag; leaving clears the listed slots, and disabling clears only slots that still
 * hold this field's mechanism. The passes share the table, so its order is also the order of the
 * writes.
 */
#include "frame/AccessFeeldPlatform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/AccessGetScript.h"
#include "frame/MechanismRefCodec.h"
#include "mechanisms/LineRenderRope.h"

namespace Kestrune_456 {

using kestrune::engine::ComponentRegistry;
using kestrune::engine::Log;
using Slot = Shadow_Material::Slot;

namespace {
using KindTable = std::array<AccessFeeldPlatform::Kind, AccessFeeldPlatform::KindCount>;

// In the order the kinds are written into the driver, from the kind table.
constexpr KindTable makeKinds() {
    KindTable kinds{};
// Each entry lands at its own order, not at its place in the macro list: one with order 3 fills
// kinds[3] even when listed first. The # operator turns the member names into the text the
// warnings print.
#define KESTRUNE_FIELD_KIND_INFO(Class, order, reference, flag)                                                    \
    kinds[order] = {Slot::Class, #reference, #flag, &AccessFeeldPlatform::reference, &AccessFeeldPlatform::flag};
    KESTRUNE_FIELD_KINDS(KESTRUNE_FIELD_KIND_INFO)
#undef KESTRUNE_FIELD_KIND_INFO
    return kinds;
}
// Built during compilation, so an order at or beyond KindCount stops the build instead of writing
// past the array.
constexpr KindTable kKinds = makeKinds();

#define KESTRUNE_FIELD_KIND_ORDER(Class, order, reference, flag) order,
constexpr std::array<int, AccessFeeldPlatform::KindCount> kKindOrders{KESTRUNE_FIELD_KINDS(KESTRUNE_FIELD_KIND_ORDER)};
#undef KESTRUNE_FIELD_KIND_ORDER
// Two kinds sharing an order would overwrite each other: orders 0, 1, 1 fill kinds[1] twice and
// leave kinds[2] with null member pointers, which the loops below would then dereference.
static_assert(kindOrderIsDense(kKindOrders), "the field orders of the kind table must run 0..n-1, each once");

} // namespace

const std::array<AccessFeeldPlatform::Kind, AccessFeeldPlatform::KindCount>& AccessFeeldPlatform::kinds() {
    return kKinds;
}

void AccessFeeldPlatform::onStart() {
    if (AccessGetScript* access = AccessGetScript::Require(*this, "AccessFeeldPlatform"))
        Shadow_Material_ = access->shadow_Material_;
    // The class check runs once per component; a later start only refreshes the driver.
    if (checkedKinds_) return;
    checkedKinds_ = true;
    // A reference of the wrong class would be stepped in another class's slot: drop it.
    for (const Kind& k : kKinds) {
        MechanismRef& ref = this->*k.reference;
        kestrune::engine::Component* c = ref.component();
        if (!c) continue;
        const char* cls = Shadow_Material::info(k.slot).className;
        const auto* info = ComponentRegistry::instance().find(cls);
        const auto* actual = ComponentRegistry::instance().typeOf(*c);
        if (info && info->isInstance(*c)) continue;
        // A slot whose class is not built yet takes any stepped mechanism that has no slot of its own.
        if (!info && !(actual && Shadow_Material::slotForClass(actual->name))) continue;
        Log::warning("AccessFeeldPlatform on '" + gameObject().name() + "': " + k.referenceField + " holds " +
                     (actual ? actual->name : std::string("an unregistered class")) + " on '" +
                     c->gameObject().name() + "', not a " + cls + "; ignored");
        ref.reset();
        // With the reference gone, a flag left up would make the next entry warn about an empty
        // reference.
        this->*k.flag = false;
    }
}

Shadow_Material* AccessFeeldPlatform::driver() {
    // Covers a trigger that arrives before onStart has found the driver. Of is used instead of
    // Require because ActivationEnter gives its own warning, once.
    if (!Shadow_Material_)
        if (AccessGetScript* access = AccessGetScript::Of(*this)) Shadow_Material_ = access->shadow_Material_;
    return Shadow_Material_.get();
}

// Entry and exit both ask this, so exit clears what entry wrote as long as the flags stay the same
// in between.
bool AccessFeeldPlatform::listed(const Kind& k) const {
    // The trigger door registers whenever its reference is set and alive, whatever its flag says.
    if (k.slot == Slot::DropBoxTriggerDoor) return static_cast<bool>(this->*k.reference);
    return this->*k.flag;
}

void AccessFeeldPlatform::onTriggerEnter(kestrune::engine::Collider2D& other) { ActivationEnter(other.gameObject()); }

void AccessFeeldPlatform::onTriggerExit(kestrune::engine::Collider2D& other) { ActivationExit(other.gameObject()); }

void AccessFeeldPlatform::ActivationEnter(kestrune::engine::Object& other) {
    if (!other.compareTag(TriggerTag)) return;
    // A sleeping body is not simulated, so it is kept awake while the trigger is inside. This
    // comes before the driver lookup and so happens without a driver too; exit sets StartAwake,
    // whatever mode the body had before.
    if (Rigidbody2D_Bool)
        if (kestrune::engine::Rigidbody2D* body = Rigidbody2D_.get())
            body->setSleepMode(kestrune::engine::RigidbodySleepMode2D::NeverSleep);
    Shadow_Material* d = driver();
    if (!d) {
        Log::warningOnce("AccessFeeldPlatform.driver." + std::to_string(serial()),
                         "AccessFeeldPlatform on '" + gameObject().name() + "': no Shadow_Material to register with");
        return;
    }
    for (const Kind& k : kKinds) {
        if (!listed(k)) continue;
        const MechanismRef& ref = this->*k.reference;
        // The trigger door cannot get here, since listed() already requires its reference; the
        // other kinds can, through their flag alone.
        if (!ref) {
            Log::warningOnce("AccessFeeldPlatform." + std::to_string(serial()) + "." + k.referenceField,
                             "AccessFeeldPlatform on '" + gameObject().name() + "': " + k.flagField + " is set but " +
                                 k.referenceField + " is empty");
            continue;
        }
        const Shadow_Material::SlotInfo& s = Shadow_Material::info(k.slot);
        (d->*s.reference) = ref;
        // The rope has to be switched on as well as registered; exit switches it off again.
        if (k.slot == Slot::LineRenderRope)
            if (auto* rope = ref.as<LineRenderRope>()) rope->LineRenderEnable();
        d->*s.flag = true;
    }
}

void AccessFeeldPlatform::ActivationExit(kestrune::engine::Object& other) {
    if (!other.compareTag(TriggerTag)) return;
    if (Rigidbody2D_Bool)
        if (kestrune::engine::Rigidbody2D* body = Rigidbody2D_.get())
            body->setSleepMode(kestrune::engine::RigidbodySleepMode2D::StartAwake);
    Shadow_Material* d = driver();
    // No warning here: without a driver there is no slot to clear, and entry reports the lack.
    if (!d) return;
    for (const Kind& k : kKinds) {
        if (!listed(k)) continue;
        // Cleared even when another field wrote the slot since.
        d->ClearSlot(k.slot);
        if (k.slot == Slot::LineRenderRope)
            if (auto* rope = (this->*k.reference).as<LineRenderRope>()) rope->LineRenderDesable();
    }
}

void AccessFeeldPlatform::onDisable() {
    // A field going away takes its own mechanisms out of the driver; slots that another field
    // has taken over since are left alone.
    Shadow_Material* d = Shadow_Material_.get();
    // driver() stores what it finds, so a field that has written a slot holds the reference here
    // and needs no new lookup.
    if (!d) return;
    for (const Kind& k : kKinds) {
        const MechanismRef& ref = this->*k.reference;
        // An empty reference could match an empty slot in the comparison below.
        if (!ref) continue;
        const Shadow_Material::SlotInfo& s = Shadow_Material::info(k.slot);
        // If field A fills a slot and field B then fills it with another mechanism, disabling A
        // finds B's mechanism here and leaves it. Flags are not consulted.
        if ((d->*s.reference) == ref.component()) d->ClearSlot(k.slot);
    }
}

KESTRUNE_COMPONENT(AccessFeeldPlatform, t) {
    KESTRUNE_FIELD(t, Shadow_Material_);
// Binds both members of a kind from the same list that declares them, so a kind added there is
// bound as well.
#define KESTRUNE_FIELD_KIND_FIELDS(Class, order, reference, flag)                                                  \
    KESTRUNE_FIELD(t, reference);                                                                                   \
    KESTRUNE_FIELD(t, flag);
    KESTRUNE_FIELD_KINDS(KESTRUNE_FIELD_KIND_FIELDS)
#undef KESTRUNE_FIELD_KIND_FIELDS
    KESTRUNE_FIELD(t, Rigidbody2D_);
    KESTRUNE_FIELD(t, Rigidbody2D_Bool);
}

} // namespace Kestrune_456
