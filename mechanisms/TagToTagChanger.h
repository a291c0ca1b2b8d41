#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class BoxCollider2D;
}

namespace Kestrune_456 {

// An object that becomes a check point when the named object hits it; the pause menu's level choice
// turns it back.
class TagToTagChanger : public kestrune::engine::Component {
public:
    enum class choice : int32_t { collition = 0, trigger = 1 };
    friend constexpr int kestruneEnumCount(choice) { return 2; }

    choice CollOrTriger = choice::collition;
    std::string ThisTag = "Nothing";
    std::string HitObjectTag = "Hit Object Tag Name";
    bool setDifarentPosition = false;
    std::string SetTag;
    kestrune::engine::Ref<kestrune::engine::BoxCollider2D> box2D;

    void MakeReaet();

    void onStart() override;
    void onCollisionEnter(const kestrune::engine::Collision2D& collision) override;

private:
    bool ready_ = false;
};

} // namespace Kestrune_456
