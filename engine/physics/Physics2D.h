#pragma once
#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/SimulationMode2D.h"

namespace kestrune::engine {

class World;
class Collider2D;

// Queries and settings of a world's 2D physics. Casts and overlaps see every collider in place as
// the transforms stand at the call, hit triggers (unless queriesHitTriggers is off) and report a
// collider that contains the start point at distance 0 (unless queriesStartInColliders is off).
// Casts return the nearest hit; the *All forms fill `out` nearest first and return the count.
// Distances and directions are world units; a direction is normalised; angles are degrees.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D Raycast(World& world, Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    static int RaycastAll(World& world, Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::vector<RaycastHit2D>& out);
    // Distance is measured from start; fraction is of the whole line.
    static RaycastHit2D Linecast(World& world, Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
    static int LinecastAll(World& world, Vector2 start, Vector2 end, int layerMask, std::vector<RaycastHit2D>& out);
    // A box of `size` centred at origin, turned by angle, swept along direction. Distance 0 (or a zero
    // direction) is an overlap test.
    static RaycastHit2D BoxCast(World& world, Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = Infinity, int layerMask = DefaultRaycastLayers);
    static int BoxCastAll(World& world, Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                          int layerMask, std::vector<RaycastHit2D>& out);
    static RaycastHit2D CircleCast(World& world, Vector2 origin, float radius, Vector2 direction,
                                   float distance = Infinity, int layerMask = DefaultRaycastLayers);
    static int CircleCastAll(World& world, Vector2 origin, float radius, Vector2 direction, float distance,
                             int layerMask, std::vector<RaycastHit2D>& out);

    // The first collider found (in a fixed order), or nullptr.
    static Collider2D* OverlapPoint(World& world, Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(World& world, Vector2 point, Vector2 size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(World& world, Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static int OverlapPointAll(World& world, Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    static int OverlapBoxAll(World& world, Vector2 point, Vector2 size, float angle, int layerMask,
                             std::vector<Collider2D*>& out);
    static int OverlapCircleAll(World& world, Vector2 point, float radius, int layerMask,
                                std::vector<Collider2D*>& out);

    // Bodies in the simulation (lone colliders' static ones included), for leak checks.
    static int bodyCount(World& world);

    // Settings.
    static Vector2 gravity(World& world);
    static void setGravity(World& world, Vector2 g);
    static bool queriesHitTriggers(World& world);
    static void setQueriesHitTriggers(World& world, bool on);
    static bool queriesStartInColliders(World& world);
    static void setQueriesStartInColliders(World& world, bool on);
    // Global: switches how every body in the world steps.
    static SimulationMode2D simulationMode(World& world);
    static void setSimulationMode(World& world, SimulationMode2D mode);
    // Steps the world by dt now (any mode; the usual way in Script mode), then sends its events.
    static void Simulate(World& world, float dt);
    // Puts every body where its transform says (casts do this by themselves).
    static void SyncTransforms(World& world);

    // The layer collision matrix: whether colliders on the two layers make contacts.
    static void IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(World& world, int layerA, int layerB);
    static int GetLayerCollisionMask(World& world, int layer);
    static void SetLayerCollisionMask(World& world, int layer, int mask);
};

} // namespace kestrune::engine
