#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/GetSaveGame.h"

namespace Kestrune_456 {

class Ui_Manu;

// The save file: read when first enabled (moving the boy to the saved level through Ui_Manu),
// written whole whenever Ui_Manu reports a new level. Lives on Ui_Manu's object.
// A file that could not be read is never replaced: it is read again before each later write,
// and written only once it has been read. Only a file read and found malformed is replaced,
// after its bytes are kept in a numbered ".bad" copy.
class SaveGameCorentLevelAndUnlockLevel : public kestrune::engine::Component {
public:
    static constexpr std::string_view fileName = "saveData.json";
    static constexpr std::string_view badCopyName = "saveData.json.bad";
    static constexpr int keptBadCopies = 5;

    bool itsNewGame = false;
    // Always built from the private data folder; never taken from scene data.
    std::string saveLocation;
    kestrune::engine::Ref<Ui_Manu> Ui_Manu_;

    // Writes the file, replacing it whole (temporary file, flush, rename). False, logged, when
    // nothing was written: the write failed, or the file on disk could not be read yet. When
    // a file that could not be read earlier reads now, its unlocked count joins the larger-count
    // rule: the count written (and Ui_Manu's) is the larger of the two.
    bool GetSaveGameData(int _charectorLevelPosition, int _unlockingLevels);
    // Reads the file if it exists and hands a valid save to Ui_Manu::LoadLevels.
    void GetLoadGame();

    // What reading a save file found. Only Ok carries a save, already brought into MainLevels' range:
    // this is the one place a saved level is checked.
    struct ReadOutcome {
        // Unreadable: could not be read, may be fine (keep it). Bad: read, and not a save.
        // Link: a symbolic link, not followed (replacing it leaves its target alone).
        enum class Kind { Missing, Ok, Bad, Unreadable, Link } kind = Kind::Missing;
        GetSaveGame save;
        std::string problem; // not Ok: the file, the field and what is wrong
        std::string note;    // for Ok: a number that had to be brought into range
        std::string text;    // for Bad: the bytes read, for the .bad copy
    };
    static ReadOutcome readSave(const std::filesystem::path& file);
    static std::string formatSave(int level, int unlocked);
    // The numbered copies of bad files beside the save, oldest first.
    static std::vector<std::filesystem::path> badCopies(const std::filesystem::path& saveFile);

    void onEnable() override;

private:
    void buildPath();
    // Looks at the file on disk before a write; false when it must not be replaced yet.
    bool readyToReplace(int& unlocked);
    void keepBadCopy(const ReadOutcome& bad);
    bool firstEnableDone_ = false;
    bool existingChecked_ = false; // the file on disk has been read (or found missing or bad)
    std::string lastUnreadable_;   // the last unreadable message logged, so a repeat is not logged again
};

} // namespace Kestrune_456
