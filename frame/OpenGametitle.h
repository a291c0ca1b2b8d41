#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Kestrune_456 {

class Play_Boy;
class Shadow_Material;

// The title screen: holds game time until the player taps or presses a key, then runs three
// loading pulses with memory clean-ups, starts the boy's step and the step driver, and hands
// input to the boy. Stages advance each rendered frame on real time, since game time is
// stopped for most of it.
class OpenGametitle : public kestrune::engine::Component {
public:
    static constexpr int pulseCount = 3;
    static constexpr int maxCollections = 5;

    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<Shadow_Material> ScriptRun;
    kestrune::engine::Ref<kestrune::engine::Image> TitleCoverImage;
    kestrune::engine::Ref<kestrune::engine::Image> LoadingImage;
    kestrune::engine::Ref<kestrune::engine::Image> FrontWallDark;
    kestrune::engine::Ref<kestrune::engine::Object> TitleTaxt;
    kestrune::engine::Ref<kestrune::engine::Object> CompanyName;
    kestrune::engine::Ref<kestrune::engine::Object> ContinueTaxt;
    kestrune::engine::Color FrontWallDarkColor{0, 0, 0, 1};
    kestrune::engine::Color TitleCoverImageColor{0, 0, 0, 1};
    kestrune::engine::Color LoadingColor{1, 1, 1, 0};

    int changer = 0;
    int loadingFrame = 0;
    bool loadingChanger = false;
    bool audioFrame = false;
    int GC_Colector = 0;

    // The full-screen title button: in stage 2 it moves on to stage 3.
    void TapToContinue();

    void onCreate() override;
    void onFrame() override;

private:
    kestrune::engine::Sequence setStageAfter(double seconds, int from, int to);
    void loadingPulses(float dt);
    void paintCover();
    bool stage5Started_ = false;
};

} // namespace Kestrune_456
