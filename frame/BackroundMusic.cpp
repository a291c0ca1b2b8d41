/*
 * Adds up unscaled time and, each time it reaches dely, starts the track whose flag is up and then
 * swaps the flags.
 */
#include "frame/BackroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldBinding.h"

namespace Kestrune_456 {

namespace {
void play(kestrune::engine::AudioSource* s) {
    if (s) s->play();
}
} // namespace

void BackroundMusic::onStart() {
    // The flag names the track to start next: backround2 plays now, so backround1 follows.
    track_1 = true;
    play(backround2.get());
}

void BackroundMusic::onFrame() {
    delyTimes += time().unscaledDeltaTime();
    if (delyTimes < dely) return;
    if (track_1) {
        play(backround1.get());
        track_1 = false;
        track_2 = true;
    } else if (track_2) {
        play(backround2.get());
        track_2 = false;
        track_1 = true;
    }
    // Time beyond dely is dropped, so each interval runs to the first frame at or past it.
    delyTimes = 0;
}

KESTRUNE_COMPONENT(BackroundMusic, t) {
    KESTRUNE_FIELD(t, backround1);
    KESTRUNE_FIELD(t, backround2);
    KESTRUNE_FIELD(t, dely);
    KESTRUNE_FIELD(t, delyTimes);
    KESTRUNE_STATE(t, track_1);
    KESTRUNE_FIELD(t, track_2);
}

} // namespace Kestrune_456
