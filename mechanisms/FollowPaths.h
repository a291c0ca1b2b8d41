/*
 * Holds the settings and run state of a path walker that is stepped on the fixed step through
 * FixedStepped. Scene switches and part of the running state are public, so other code can change
 * them between steps, while the private part keeps its own values such as oldSlowDown and
 * oldStartMove beside the public ones of similar name. The scorpion and the sound hub are reached
 * through Ref handles, and the chase flags are shown to the outside through read-only accessors.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "frame/FixedStepped.h"
#include "mechanisms/ObjectMovements.h"
#include "mechanisms/ThisPathFolowing.h"

namespace Kestrune_456 {

// Forward declarations are enough while this header just stores handles and passes a pointer; code
// that calls into either type needs its full header.
class Camera_Zoom;
class Scorpian;

// A path walker: an invisible leader runs from way point to way point and the walker eases after
// it, facing it. Its first child may be a scorpion, which it can step and whose hunt it drives.
class FollowPaths : public ObjectMovements, public FixedStepped {
public:
    // Scene-set.
    std::vector<ThisPathFolowing> _pathFollow;
    float defaltSpeed = 1.0f;
    int SetIndex = 0;
    bool ArowndPath = false;
    bool StartMove = false;
    bool OneStepMove = false;
    bool SlowDown = false;
    std::vector<int> StopPath;
    bool distanceKill = false;
    bool Chasing = false;
    bool Scorpian_Update_Frames = false;
    kestrune::engine::Ref<Scorpian> Scorpian_Update;

    // State.
    int index = 1;
    bool reset = false;
    bool resetPathIndex = false;
    bool StopForBlock = false;
    int StopPathIndex = 0;
    int FlipStation = 1;
    float getSpeed = 1.0f;
    float speedTimer = 0.0f;
    kestrune::engine::Ref<kestrune::engine::Transform> leader;

    void FixedUpdateMe() override;
    void ResetValue();
    void ResetPath();

    void onStart() override;

    // Hands out the private scorpian_, not the scene field Scorpian_Update, so the two can differ.
    // Check the result for null.
    Scorpian* scorpion() const { return scorpian_.get(); }
    bool chaseFrame() const { return chasingFrame; }
    bool chaseSounding() const { return soundFrame; }

private:
    void firstEnable();
    bool pointAt(int i, kestrune::engine::Vector3& out) const;
    float speedOf(int i) const;
    void face();
    void clearScorpion();
    void chaseChannel(bool on);
    void jumpTo(const kestrune::engine::Vector3& p);

    bool ready_ = false;
    bool valid_ = true;
    kestrune::engine::Vector3 oldPosition{};
    kestrune::engine::Quaternion oldRotation{};
    bool oldSlowDown = false;
    bool oldOneStepMove = false;
    bool oldStartMove = false;
    bool stopPathArray = false;
    bool stopPathTrigger = false;
    bool chasingFrame = false;
    bool soundFrame = false;
    kestrune::engine::Ref<Scorpian> scorpian_;
    kestrune::engine::Ref<Camera_Zoom> sounds;
};

} // namespace Kestrune_456
