/*
 * Fills the program-wide tables that scene loading, state dumps and animation look things up in,
 * then gives each world its systems. registerAll does the first part once: it hands the shared
 * ComponentRegistry to addComponents, then adds section readers, dump functions and a property
 * resolver. installSystems does the second part per world, from an EngineSetup. The tables have to
 * be filled before the first scene is read, because SceneLoader refuses component types and
 * top-level sections it cannot find there.
 */
#include "engine/scene/EngineRegistry.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IKSolver2D.h"
#include "engine/anim/TransformPropertyBinding.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleWorldSystem.h"
#include "engine/physics/AnchoredJoint2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneSections.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace kestrune::engine {

void EngineRegistry::registerAll() {
    // The flag is set before the work, so a later call, or one made from inside a registration,
    // returns at once and nothing is added twice.
    static bool done = false;
    if (done) return;
    done = true;
    addComponents(ComponentRegistry::instance());

    // SceneLoader accepts a top-level key besides "objects" only if it finds a reader here. A
    // reader gets the world and the section's value and answers with a problem text, empty on
    // success.
    SceneSections& sections = SceneSections::instance();
    sections.add("physics2D", &PhysicsSystem::readSection);
    sections.add("render", &RenderSettings::readSection);

    StateDump::addExtra(&AnimationSystem::dump);
    StateDump::addExtra(&AudioSystem::dump);
    StateDump::addExtra(&ParticleWorldSystem::dump);
    StateDump::addExtra(&PhysicsSystem::dumpVelocity);

    AnimationProperties::addResolver(&TransformPropertyBinding::resolve);
}

// Each line makes one class known to the given registry, where scenes and component references
// find it by type name. A class left out is reported as an unknown component type when a scene
// uses it, unless other code adds it. There is no once-only guard at this level; that guard sits
// in registerAll.
void EngineRegistry::addComponents(ComponentRegistry& registry) {
    KESTRUNE_ADD_COMPONENT(registry, Animator);
    KESTRUNE_ADD_COMPONENT(registry, IKSolver2D);

    KESTRUNE_ADD_COMPONENT(registry, AudioListener);
    KESTRUNE_ADD_COMPONENT(registry, AudioSource);

    KESTRUNE_ADD_COMPONENT(registry, ParticleSystem);
    KESTRUNE_ADD_COMPONENT(registry, ParticleSystemRenderer);

    KESTRUNE_ADD_COMPONENT(registry, AnchoredJoint2D);
    KESTRUNE_ADD_COMPONENT(registry, BoxCollider2D);
    KESTRUNE_ADD_COMPONENT(registry, CircleCollider2D);
    KESTRUNE_ADD_COMPONENT(registry, Collider2D);
    KESTRUNE_ADD_COMPONENT(registry, DistanceJoint2D);
    KESTRUNE_ADD_COMPONENT(registry, EdgeCollider2D);
    KESTRUNE_ADD_COMPONENT(registry, FixedJoint2D);
    KESTRUNE_ADD_COMPONENT(registry, HingeJoint2D);
    KESTRUNE_ADD_COMPONENT(registry, Joint2D);
    KESTRUNE_ADD_COMPONENT(registry, PolygonCollider2D);
    KESTRUNE_ADD_COMPONENT(registry, RelativeJoint2D);
    KESTRUNE_ADD_COMPONENT(registry, Rigidbody2D);

    KESTRUNE_ADD_COMPONENT(registry, Camera);
    KESTRUNE_ADD_COMPONENT(registry, Light2D);
    KESTRUNE_ADD_COMPONENT(registry, LineRenderer);
    KESTRUNE_ADD_COMPONENT(registry, Material);
    KESTRUNE_ADD_COMPONENT(registry, MeshRenderer);
    KESTRUNE_ADD_COMPONENT(registry, Renderer);
    KESTRUNE_ADD_COMPONENT(registry, SpriteRenderer);

    KESTRUNE_ADD_COMPONENT(registry, Button);
    KESTRUNE_ADD_COMPONENT(registry, Canvas);
    KESTRUNE_ADD_COMPONENT(registry, Graphic);
    KESTRUNE_ADD_COMPONENT(registry, Image);
    KESTRUNE_ADD_COMPONENT(registry, PadTarget);
    KESTRUNE_ADD_COMPONENT(registry, RectTransform);
    KESTRUNE_ADD_COMPONENT(registry, Scrollbar);
    KESTRUNE_ADD_COMPONENT(registry, Selectable);
    KESTRUNE_ADD_COMPONENT(registry, Text);
}

// Runs per world and, unlike registerAll, has no guard: a second call on the same world runs every
// install again.
void EngineRegistry::installSystems(World& world, const EngineSetup& setup) {
    // Seeding comes first so that a system drawing random numbers while it installs already gets
    // the sequence fixed by setup.seed; seeding afterwards would leave such draws outside it.
    world.random().seed(setup.seed);
    PhysicsSystem::install(world, setup);
    AnimationSystem::install(world, setup);
    ParticleWorldSystem::install(world, setup);
    AudioSystem::install(world, setup);
    RenderSystem::install(world, setup);
    UiSystem::install(world, setup); // draws over the render system's picture
}

} // namespace kestrune::engine
