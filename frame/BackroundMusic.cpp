#include "frame/BackroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Kestrune_456 {

namespace {
void play(kestrune::engine::AudioSource* s) {
    if (s) s->play();
}
} // namespace

void BackroundMusic::onStart() {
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
    delyTimes = 0;
}

KESTRUNE_REGISTER_COMPONENT(BackroundMusic, t) {
    t.field("backround1", &BackroundMusic::backround1);
    t.field("backround2", &BackroundMusic::backround2);
    t.field("dely", &BackroundMusic::dely);
    t.field("delyTimes", &BackroundMusic::delyTimes);
    t.field("track_1", &BackroundMusic::track_1);
    t.field("track_2", &BackroundMusic::track_2);
}

} // namespace Kestrune_456
