/*
 * Makes a cloud from a named template on request and remembers the newest one, so that a reset can
 * remove it. Both methods are registered by name for outside callers.
 */
#include "frame/Big_Dust_Runner.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"

using kestrune::engine::Log;
using kestrune::engine::Object;

namespace Kestrune_456 {

void Big_Dust_Runner::Play_Gameobject() {
    // An empty template name and a failed instantiation end in the same warning, and creatObject
    // keeps its earlier cloud.
    Object* cloud = Big_Dust_Gamobject.empty() ? nullptr : world().instantiate(Big_Dust_Gamobject.name, &transform());
    if (!cloud) {
        Log::warningOnce("Big_Dust_Runner:" + std::to_string(serial()),
                         "Big_Dust_Runner on '" + kestrune::engine::StateDump::pathOf(gameObject()) +
                             "': no cloud template (Big_Dust_Gamobject '" + Big_Dust_Gamobject.name + "')");
        return;
    }
    // Replaces the earlier reference without destroying that cloud.
    creatObject = cloud;
    cloud->transform().setPosition(transform().position());
}

void Big_Dust_Runner::Play_Gameobject_Reset() {
    // The cloud may have removed itself already, hence the test; a second reset does nothing.
    if (Object* o = creatObject.get()) world().destroy(o);
    creatObject = nullptr;
}

KESTRUNE_COMPONENT(Big_Dust_Runner, t) {
    KESTRUNE_FIELD(t, Big_Dust_Gamobject);
    t.method("Play_Gameobject", &Big_Dust_Runner::Play_Gameobject);
    t.method("Play_Gameobject_Reset", &Big_Dust_Runner::Play_Gameobject_Reset);
}

} // namespace Kestrune_456
