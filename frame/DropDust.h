#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TemplateName.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

// Dust-puff emitter: a burst of `Count` puffs from its template, `NewCreateTime` seconds apart.
// Emitters chain through NextDropDust, so one call can start several bursts.
class DropDust : public kestrune::engine::Component {
public:
    kestrune::engine::TemplateName PrefabObject;
    float Count = 4;
    float Speed = 1;
    float brighness = 1;
    float NewCreateTime = 1;
    kestrune::engine::Vector2 scale{0, 0};
    bool NextUpdate = false;
    kestrune::engine::Ref<DropDust> NextDropDust;

    // Run-time state.
    bool drop = false;
    int countCreate = 0;
    kestrune::engine::Ref<kestrune::engine::Object> creatObject;

    // Starts a burst here and down the chain.
    void Play_Partical();
    // Ends the burst and removes the last puff, here and down the chain.
    void ResetPrefab();

private:
    template <class F>
    void forChain(const char* operation, F&& action);
    void startBurst();
    void createPuff();
    kestrune::engine::Sequence burst();
};

} // namespace Kestrune_456
