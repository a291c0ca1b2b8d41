/*
 * Switches the world's 2D physics to the Update simulation mode when a collider tagged
 * "PalyerTrigger" enters, and to FixedUpdate when it leaves.
 */
#include "player/GravityChanger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

using kestrune::engine::Physics2D;
using kestrune::engine::SimulationMode2D;

void GravityChanger::onTriggerEnter(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger")) Physics2D::setSimulationMode(world(), SimulationMode2D::Update);
}

// The mode active before entry is not remembered; leaving sets FixedUpdate regardless.
void GravityChanger::onTriggerExit(kestrune::engine::Collider2D& other) {
    if (other.gameObject().compareTag("PalyerTrigger"))
        Physics2D::setSimulationMode(world(), SimulationMode2D::FixedUpdate);
}

KESTRUNE_COMPONENT(GravityChanger, t) {}

} // namespace Kestrune_456
