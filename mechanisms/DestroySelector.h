#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class Object;
}

namespace Kestrune_456 {

class Act;

// Swaps the intact pieces for their broken version a while after the collapse.
class DestroySelector : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Object> createObject; // the broken version
    float thisTime = 1.0f;
    kestrune::engine::Ref<Act> Active;

    void CreateExident();
    void ResetExidents();

    void onStart() override;

private:
    kestrune::engine::Sequence swapLater();
    kestrune::engine::SequenceId swapId_ = 0;
};

} // namespace Kestrune_456
