#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrune::engine {
class AudioSource;
}

namespace Kestrune_456 {

// Two music tracks started in turn, one every `dely` seconds of real time (so the music goes on
// through a pause), the second first.
class BackroundMusic : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::AudioSource> backround1;
    kestrune::engine::Ref<kestrune::engine::AudioSource> backround2;
    float dely = 60;
    float delyTimes = 0;
    bool track_1 = false;
    bool track_2 = false;

    void onStart() override;
    void onFrame() override;
};

} // namespace Kestrune_456
