#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/GetSaveGame.h"

namespace Kestrune_456 {

class Ui_Manu;

// The save file: read once when first enabled (moving the boy to the saved level through
// Ui_Manu), written whole whenever Ui_Manu reports a new level. Lives on Ui_Manu's object.
class SaveGameCorentLevelAndUnlockLevel : public kestrune::engine::Component {
public:
    static constexpr std::string_view fileName = "saveData.json";
    static constexpr std::string_view badCopyName = "saveData.json.bad";

    bool itsNewGame = false;
    // Always built from the private data folder; never taken from scene data.
    std::string saveLocation;
    kestrune::engine::Ref<Ui_Manu> Ui_Manu_;

    // Writes the file, replacing it whole (temporary file, flush, rename). False, logged, when
    // the write failed; the previous file is then untouched.
    bool GetSaveGameData(int _charectorLevelPosition, int _unlockingLevels);
    // Reads the file if it exists and hands a valid save to Ui_Manu::LoadLevels.
    void GetLoadGame();

    // What reading a save file found. Only Ok carries a save, already brought into MainLevels' range:
    // this is the one place a saved level is checked.
    struct ReadOutcome {
        enum class Kind { Missing, Ok, Bad } kind = Kind::Missing;
        GetSaveGame save;
        std::string problem; // for Bad: the file, the field and what is wrong
        std::string note;    // for Ok: a number that had to be brought into range
    };
    static ReadOutcome readSave(const std::filesystem::path& file);
    static std::string formatSave(int level, int unlocked);

    void onEnable() override;

private:
    void buildPath();
    // A save that exists but cannot be used is copied aside once, before anything replaces it.
    void keepBadCopyOnce(const std::string& problem);
    bool firstEnableDone_ = false;
    bool existingChecked_ = false;
};

} // namespace Kestrune_456
