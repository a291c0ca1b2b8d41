#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace kestrune::engine {
class Transform;
}

namespace Kestrune_456 {

class BoxSoundEdge;

// The scrape of a pushed box: four cast points at its corners find the ground side for the box's
// quarter turn; while that ground point moves the box scrapes (sounds 22, 20, then 21 every 3.8 s),
// and when it stops it knocks once (24-26) and the scrape ends 0.1 s later. Stepped each physics step
// by the box's pushable-object record.
class BoxSound : public kestrune::engine::Component {
public:
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> lineCastPositions;
    int mask = -1;
    float dir = 2;
    bool MoveSound = false;
    bool frame = false; // the ground point moved on the last step
    bool soundFrame = false; // a scrape has started
    bool stopFrame = false;  // the stop knock has played
    int change = 0;
    float soundTime = 0;
    float stopTime = 0;
    kestrune::engine::Vector2 curentPosition{};
    float ditancePos = 0;
    std::vector<kestrune::engine::Ref<BoxSoundEdge>> soundEdges;
    bool SoundFrame = false;

    static constexpr const char* kBoxTag = "BoxObject";
    static constexpr const char* kZoneTag = "GameController";

    void FixedUpdateMeSub();
    void ResetValue();
    // The box's quarter turn, 1 to 4, for its rotation in degrees (0 to 360).
    static int quarter(float angle);
    // Whether cast point i (0 to 3) is on the ground side in that quarter.
    static bool groundSide(int quarter, int i);

    void onStart() override;
    void onTriggerEnter(kestrune::engine::Collider2D& other) override;
    void onTriggerExit(kestrune::engine::Collider2D& other) override;

private:
    bool LineCastSound(); // true while the box moves on the ground
    void zone(bool inside);
    std::vector<kestrune::engine::RaycastHit2D> hits_;
    float lastX_ = 0;
    bool haveLast_ = false;
};

} // namespace Kestrune_456
