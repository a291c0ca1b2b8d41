#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Kestrune_456 {

class AudioMenager;
class Camera_Zoom;
class ChackPointsEnable;
class LevelCreater;
class LevelSetPosition;
class Play_Boy;
class Shadow_Material;
class MobileContoleImages;
class PushbuttneBritnuss;
class SaveGameCorentLevelAndUnlockLevel;
class SwipeLevel;

// The shell of the game: start-up (display scaling, frame rate, the front cover, the first
// level choice), saving when the boy's level changes, the pause menu and its back key, the
// level choice that resets the world, and the new game after the end title. Its fades run on
// real time, since the title and the pause stop game time.
class Ui_Manu : public kestrune::engine::Component {
public:
    static constexpr int lowMemoryLimitMB = 4999;

    // Levels and save.
    int Standing_Level_For_Save = 1;
    int Unlock_Levels_For_Save = 1;
    int main_level_Frame = 0;
    bool ram_4gb = false;
    float dpiScaleFactor = 1.0f;

    // Front cover that hides a level change.
    kestrune::engine::Ref<kestrune::engine::Image> FrontDisplay;
    kestrune::engine::Color FrontDisplayColor{0, 0, 0, 0.99f};
    bool DisplayBlank = false;
    bool FrontDisplayFrame = false;
    float backTime = 0.0f;

    // Pause backdrop and its icons.
    kestrune::engine::Ref<kestrune::engine::Image> BlackDisplay;
    kestrune::engine::Color BlackDisplayColor{0, 0, 0, 0};
    kestrune::engine::Ref<kestrune::engine::Image> BackButton;
    kestrune::engine::Ref<kestrune::engine::Image> ControlButtoe;
    kestrune::engine::Ref<kestrune::engine::Image> EXIT;
    kestrune::engine::Color BackButtonColor{1, 1, 1, 0};
    kestrune::engine::Ref<kestrune::engine::Image> pushButtne;
    kestrune::engine::Ref<kestrune::engine::Image> LastTitleCover;
    kestrune::engine::Color LastTitleCoverColor{0, 0, 0, 0};
    kestrune::engine::Ref<kestrune::engine::Image> ControlManuImage;
    kestrune::engine::Ref<kestrune::engine::Image> ControlManuBackround;
    kestrune::engine::Color ControlManuColor{0, 0, 0, 0};

    // The title screen's object, shown at creation.
    kestrune::engine::Ref<kestrune::engine::Object> TitleScreen;

    // Partners. The boy's object carries Play_Boy, RIP and LevelSetPosition. The aiming, the
    // carousel, the example body part, the death controller and the mixer
    // are held by their objects and reached through PeerLink, so a build without them runs on.
    // Camera and mixer are found at creation when the scene does not set them.
    kestrune::engine::Ref<Play_Boy> BOY;
    kestrune::engine::Ref<LevelSetPosition> LevelSetPosition_;
    kestrune::engine::Ref<kestrune::engine::Object> IK_;
    kestrune::engine::Ref<SwipeLevel> swipeLevel_;
    kestrune::engine::Ref<kestrune::engine::Object> getUnlockLevelsForExampleImage;
    kestrune::engine::Ref<LevelCreater> levelCreater_;
    kestrune::engine::Ref<Shadow_Material> shadow_Material_;
    kestrune::engine::Ref<kestrune::engine::Object> RIP_;
    kestrune::engine::Ref<Camera_Zoom> camera_;
    kestrune::engine::Ref<AudioMenager> audioMenager_;
    kestrune::engine::Ref<PushbuttneBritnuss> PauseButtneBritnuss;
    std::vector<kestrune::engine::Ref<kestrune::engine::Object>> TagToTagChanger_;
    std::vector<kestrune::engine::Ref<ChackPointsEnable>> chackPoints_;
    std::vector<kestrune::engine::Ref<MobileContoleImages>> MobileContoleImages_;
    kestrune::engine::Ref<SaveGameCorentLevelAndUnlockLevel> saveGame_;

    // Menu objects.
    kestrune::engine::Ref<kestrune::engine::Object> LeftBut;
    kestrune::engine::Ref<kestrune::engine::Object> RightBut;
    kestrune::engine::Ref<kestrune::engine::Object> BackBut;
    kestrune::engine::Ref<kestrune::engine::Object> ControlBut;
    kestrune::engine::Ref<kestrune::engine::Object> ExitButton;
    kestrune::engine::Ref<kestrune::engine::Object> LevelSet;
    kestrune::engine::Ref<kestrune::engine::Object> LevelIndicator;

    // Latches.
    bool Pause = false;
    bool pauseFrame = false;
    bool uiManuFrame = false;
    bool PushFrame = false;
    bool audioFrame = false;
    bool gamePushInOrOut = false;
    bool BackEscapeButton = false;
    bool ControlImage = false;
    bool gameOverFrame = false;
    bool newGameFrame = false;
    bool choiceLevelPushFrame = false;
    bool UnshowPushButton = false;
    int reset_times = 0;

    // Start-up and save.
    void SetDpiScale();
    // Takes a save as the save read it: both numbers already checked against MainLevels.
    void LoadLevels(int _charectorLevelPosition, int _unlockingLevels);
    void SaveLevels();

    // Pause menu and level choice (button bindings unless noted).
    void Push();
    void Back_To_Game();
    void Pause_Tha_Game();
    void ChoiceLevel(int GetButtonNumber);
    void GameOverAngNewGame();
    void UI_List_On();
    void Control_Button();
    void CloseControlImage();
    void QuitGame();
    void CameraSetZoomingForLevel(float corectZoom);
    void PauseImageBraitnuss();
    void GarbageCollection();
    void TapToContinue() {}

    void onCreate() override;
    void onFrame() override;

private:
    kestrune::engine::Sequence frontDisplayAfter(double seconds);
    kestrune::engine::Sequence choiceAtEndOfFirstFrame();
    kestrune::engine::Sequence clearDisplayBlankAfter(double seconds);
    kestrune::engine::Sequence releaseBackKeyAfter(double seconds);
    kestrune::engine::Sequence endNewGameHoldAfter(double seconds);

    void backKey();
    void coverSequence(float dt);
    void pauseBackdrop(float dt);
    void controlHelp(float dt);
    void newGameCover(float dt);

    void setBoyBlocked(bool blocked);
    void setBoyFlag(std::string_view field, bool value);
    void setCameraZoom(float zoom);
    void setDriverRunning(bool running);
    void showMenu(bool shown);
    static void show(kestrune::engine::Object* o, bool shown);
    static void show(kestrune::engine::Component* c, bool shown);
    static void paint(kestrune::engine::Image* image, const kestrune::engine::Color& color);
    kestrune::engine::Object* boyObject() const;
    void setIkHold(bool hold);
    kestrune::engine::Object* ripObject() const;
    // Partners not set in the scene are found on first use (the save may load before creation).
    void resolvePartners();

    bool backdropAtTop_ = false;
    int newGameStage_ = 0; // 0 none, 1 cover rising, 2 holding, 3 cover falling
    int failedSaveLevel_ = 0; // the level whose save failed, until the next change of level; 0 none
};

} // namespace Kestrune_456
