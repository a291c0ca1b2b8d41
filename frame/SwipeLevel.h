#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace kestrune::engine {
class Button;
class Image;
class Object;
class Scrollbar;
class Transform;
} // namespace kestrune::engine

namespace Kestrune_456 {

// The pause menu's level carousel: the children of its object are the page frames, the children of
// `imageContent` the page images, one per level. It snaps the scroll bar to the nearest page, enlarges
// and colours the page in focus, lights that page's dot, scrolls to a page on a button or an arrow, and
// unlocks the buttons of the levels reached. It runs on real time: the pause holds game time at 0.
class SwipeLevel : public kestrune::engine::Component {
public:
    kestrune::engine::Ref<kestrune::engine::Object> scrollbar;
    kestrune::engine::Ref<kestrune::engine::Scrollbar> scrollbar_;
    kestrune::engine::Ref<kestrune::engine::Object> imageContent;
    std::vector<kestrune::engine::Color> colors;
    kestrune::engine::Vector3 frontImageSize{1.2f, 1, 1};
    kestrune::engine::Vector3 backImageSize{0.5f, 0.5f, 0.5f};
    float imageSpeed = 2;
    std::vector<kestrune::engine::Ref<kestrune::engine::Button>> UnlockImageContent;
    std::vector<kestrune::engine::Ref<kestrune::engine::Image>> Indicator;
    std::vector<kestrune::engine::Ref<kestrune::engine::Transform>> LevelImage;
    std::vector<float> pos;
    float scroll_pos = 0;
    bool runIt = false;
    float time = 0; // seconds of the running fast scroll
    int StandLevel = 0;
    int StandLevelFrame = 100;
    int pushStandingLevel = 0;
    int pushStandingLevelFrame = 0;
    int btnNumber = 0;
    int getButtonFrame = 0;
    int i_Frame = 0;
    int indicatorIndex = 0;
    bool getStartValue = false;
    bool unlockAllLevels = false;

    static constexpr kestrune::engine::Color kDotOff{0.73f, 0.73f, 0.73f, 1};
    static constexpr kestrune::engine::Color kDotOn{0.2f, 0.2f, 0.53f, 1};

    void WhichBtnClicked(int btn);
    void LeftSwipeLevel();
    void RightSwipeLevel();
    void UnlockLevelImage(int getSaveUnlockLevel);
    void StadingLevelView(int standingLevel);

    // How many pages the carousel has (the children of its object); it works with 2 or more.
    int pages() const;

    void onEnable() override;
    void onFrame() override;

private:
    void startScroll(int page);
    // The page whose range [pos - d/2, pos + d/2) holds x, or -1.
    int pageAt(float x, float d) const;
    void focus(int page, float step);
    void unlock(int upTo);
    void lightDot(float v);
    bool usable(); // false (logged once) with under 2 pages
    bool firstEnable_ = true;
    bool allUnlocked_ = false;
};

} // namespace Kestrune_456
