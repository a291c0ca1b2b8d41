/*
 * Keeps the current level and the unlocked count in a small JSON file and checks what is on disk
 * before replacing it. The first enable builds the path, clears stale temporary files, writes a
 * new game if asked, then loads. readSave sorts the file into an outcome kind, and both the load
 * and the check before a write act on that kind. existingChecked_ records that the file has been
 * judged, after which saves write without reading it again.
 */
#include "frame/SaveGameCorentLevelAndUnlockLevel.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/io/NumberedCopies.h"
#include "engine/io/RegularFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/MainLevels.h"
#include "frame/Ui_Manu.h"

namespace Kestrune_456 {
namespace fs = std::filesystem;
using kestrune::engine::JsonFile;
using kestrune::engine::Log;
using kestrune::engine::NumberedCopies;
using kestrune::engine::RegularFile;

namespace {

// A save is two small numbers; anything much larger is not a save.
constexpr std::size_t maxSaveBytes = 64 * 1024;
constexpr int maxSaveDepth = 4;

// These names are part of the file format, spelling included: with a changed name, an existing
// save would be judged Bad for a missing field.
constexpr const char* levelField = "charectorLevelPosition";
constexpr const char* unlockedField = "unlockingLevels";

// Reads a member that must be a JSON integer; a float such as 5.0 or 5.5 is not one.
bool readInteger(const nlohmann::json& object, const char* name, std::int64_t& out, std::string& problem) {
    const auto it = object.find(name);
    if (it == object.end()) {
        problem = std::string("field '") + name + "' is missing";
        return false;
    }
    // Tested before is_number_integer, which is true for unsigned numbers too. A value above
    // INT64_MAX is capped instead of wrapping to a negative number, so a huge unlocked count later
    // clamps to the last level, not the first.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
        return true;
    }
    if (it->is_number_integer()) {
        out = it->get<std::int64_t>();
        return true;
    }
    problem = std::string("field '") + name + "' is not an integer (" + it->type_name() + ")";
    return false;
}

} // namespace

// ordered_json keeps insertion order, so the level comes first: level 3 with 5 unlocked gives
// {"charectorLevelPosition":3,"unlockingLevels":5}.
std::string SaveGameCorentLevelAndUnlockLevel::formatSave(int level, int unlocked) {
    nlohmann::ordered_json j;
    j[levelField] = level;
    j[unlockedField] = unlocked;
    return j.dump();
}

// Judges the file and builds the messages, but leaves logging, copying and replacing to its
// callers, which react differently to the same kind.
SaveGameCorentLevelAndUnlockLevel::ReadOutcome SaveGameCorentLevelAndUnlockLevel::readSave(const fs::path& file) {
    using Status = kestrune::engine::RegularFile::Status;
    ReadOutcome out;
    // Read with a generous cap, so that a file too large to be a save is still kept whole in
    // its .bad copy; the save's own limit is checked on the bytes.
    auto raw = RegularFile::read(file, JsonFile::defaultMaxBytes, RegularFile::Links::Refuse);
    switch (raw.status) {
    // A fresh outcome already has the kind Missing and no problem text, so a first start is not
    // reported as an error.
    case Status::Missing: return out;
    case Status::Ok: break;
    case Status::Link:
        out.kind = ReadOutcome::Kind::Link;
        out.problem = "save file " + raw.message;
        return out;
    // out.text stays empty here, which is one of the two signs by which keepBadCopy moves the file
    // itself instead of writing out its bytes.
    case Status::TooLarge:
        out.kind = ReadOutcome::Kind::Bad;
        out.problem = "save file " + raw.message;
        return out;
    // Nothing is known about the content in these cases, so they must not become Bad, which would
    // allow the file to be replaced.
    case Status::Unreadable:
    case Status::NotRegular:
        out.kind = ReadOutcome::Kind::Unreadable;
        out.problem = "save file " + raw.message;
        return out;
    }
    // Set ahead of the checks so that the early returns below report Bad; it turns to Ok once both
    // fields have been read.
    out.kind = ReadOutcome::Kind::Bad;
    const auto read = JsonFile::parse(raw.text, RegularFile::escaped(file.string()), maxSaveBytes, maxSaveDepth);
    // The parse above still needs the text, so it is moved out afterwards.
    out.text = std::move(raw.text);
    if (!read.ok()) {
        out.problem = "save file " + read.message;
        return out;
    }
    const std::string where = "save file " + RegularFile::escaped(file.string()) + ": ";
    if (!read.value.is_object()) {
        out.problem = where + "expected a JSON object, found " + read.value.type_name();
        return out;
    }
    std::int64_t level = 0;
    std::int64_t unlocked = 0;
    std::string problem;
    if (!readInteger(read.value, levelField, level, problem) || !readInteger(read.value, unlockedField, unlocked, problem)) {
        out.problem = where + problem;
        return out;
    }
    out.kind = ReadOutcome::Kind::Ok;
    out.text.clear();
    // A level outside the starts would index past them: it reads as the first level.
    if (!MainLevels::contains(level)) {
        out.note = where + "field '" + levelField + "' is " + std::to_string(level) + ", outside " +
                   std::to_string(MainLevels::first) + ".." + std::to_string(MainLevels::last) + "; level " +
                   std::to_string(MainLevels::first) + " is used";
        level = MainLevels::first;
    }
    // The count is brought into range first and then raised to the level, so the current level
    // counts as unlocked: level 3 with 1 unlocked becomes 3 and 3, if 3 is in range. With both
    // values bounded, the casts to int below lose nothing.
    unlocked = std::clamp<std::int64_t>(unlocked, MainLevels::first, MainLevels::last);
    unlocked = std::max(unlocked, level);
    out.save.charectorLevelPosition = static_cast<int>(level);
    out.save.unlockingLevels = static_cast<int>(unlocked);
    return out;
}

// Uses the same folder and base name as keepBadCopy; the two must stay in step or the copies are
// not found.
std::vector<fs::path> SaveGameCorentLevelAndUnlockLevel::badCopies(const fs::path& saveFile) {
    return NumberedCopies::list(saveFile.parent_path() / std::string(badCopyName));
}

// saveLocation stays empty when there is no data folder, and the callers test for that before
// touching the disk.
void SaveGameCorentLevelAndUnlockLevel::buildPath() {
    const fs::path file = kestrune::engine::DataFolder::file(fileName);
    saveLocation = file.string();
}

// Empty text alone does not mean the file was too large, since a file of zero bytes has none
// either; the phrase in the problem tells them apart. An oversized file is moved only if its read
// message contains that phrase, so the wording must match.
void SaveGameCorentLevelAndUnlockLevel::keepBadCopy(const ReadOutcome& bad) {
    const fs::path file(saveLocation);
    const fs::path base = file.parent_path() / std::string(badCopyName);
    std::string error;
    // The bytes already read are copied, never the file again: what is kept is what was judged.
    const fs::path copy = bad.text.empty() && bad.problem.find("more than the limit") != std::string::npos
                              ? NumberedCopies::moveIn(base, file, keptBadCopies, error)
                              : NumberedCopies::add(base, bad.text, keptBadCopies, error);
    if (!copy.empty()) {
        Log::error(bad.problem + "; starting from the scene's values, the file is kept as " + copy.string());
    } else {
        Log::error(bad.problem + "; starting from the scene's values (" + error + ")");
    }
}

// Checks the disk until one read settles what is there, then returns true at once. It may raise
// unlocked through the reference, so the caller has to write that variable and not its original
// argument.
bool SaveGameCorentLevelAndUnlockLevel::readyToReplace(int& unlocked) {
    if (existingChecked_) return true;
    const ReadOutcome existing = readSave(saveLocation);
    switch (existing.kind) {
    case ReadOutcome::Kind::Missing:
        break;
    // The counts are merged only after an earlier failed read: if the caller passes 2 and the file
    // holds 5, then 5 is written. Without such a failure the caller's count stands, which lets a
    // new game replace an old save with the first level.
    case ReadOutcome::Kind::Ok:
        // Read at last after failing before: the progress it holds is not given up.
        if (!lastUnreadable_.empty()) {
            unlocked = std::max(unlocked, existing.save.unlockingLevels);
            // Ui_Manu's count is raised as well, because this merge runs once; a later save with
            // the old smaller count would otherwise undo it.
            if (Ui_Manu_) Ui_Manu_->Unlock_Levels_For_Save = std::max(Ui_Manu_->Unlock_Levels_For_Save, unlocked);
            Log::message("save file " + saveLocation + " could be read now; its unlocked count " +
                      std::to_string(existing.save.unlockingLevels) + " is kept");
        }
        break;
    case ReadOutcome::Kind::Bad:
        keepBadCopy(existing);
        break;
    case ReadOutcome::Kind::Link:
        Log::error(existing.problem + "; the save replaces the link with a file, its target is left alone");
        break;
    case ReadOutcome::Kind::Unreadable:
        // A save that keeps meeting the same failure logs it once. existingChecked_ stays false on
        // this path, so the next save reads the file again.
        if (existing.problem != lastUnreadable_) {
            Log::error(existing.problem + "; the file is kept untouched and read again before the next save");
            lastUnreadable_ = existing.problem;
        }
        return false;
    }
    existingChecked_ = true;
    return true;
}

bool SaveGameCorentLevelAndUnlockLevel::GetSaveGameData(int _charectorLevelPosition, int _unlockingLevels) {
    // Covers a save requested before onEnable has built the path, and tries again if no folder was
    // found then.
    if (saveLocation.empty()) buildPath();
    if (saveLocation.empty()) {
        Log::error("SaveGameCorentLevelAndUnlockLevel on '" + gameObject().name() +
                   "': no private data folder, the game is not saved");
        return false;
    }
    // The file on disk is looked at before anything replaces it: a new game is written before
    // the read, and a file that could not be read at the start is tried again.
    int unlocked = _unlockingLevels;
    if (!readyToReplace(unlocked)) return false;
    return JsonFile::writeAtomic(saveLocation, formatSave(_charectorLevelPosition, unlocked));
}

// Only an Ok outcome goes on to Ui_Manu; the other kinds return early and leave the scene's values
// in place. Each kind except Unreadable settles existingChecked_.
void SaveGameCorentLevelAndUnlockLevel::GetLoadGame() {
    if (saveLocation.empty()) return;
    const ReadOutcome outcome = readSave(saveLocation);
    switch (outcome.kind) {
    case ReadOutcome::Kind::Missing:
        existingChecked_ = true;
        return;
    case ReadOutcome::Kind::Bad:
        // Without this, the next save would judge the same bad file again and keep a second copy
        // of it.
        existingChecked_ = true;
        keepBadCopy(outcome);
        return;
    case ReadOutcome::Kind::Link:
        existingChecked_ = true;
        Log::error(outcome.problem + "; starting from the scene's values, the save replaces the link with a file");
        return;
    case ReadOutcome::Kind::Unreadable:
        // The stored message does two jobs in readyToReplace: it stops the same error from being
        // logged again, and it marks that the file's unlocked count must be merged once it can be
        // read.
        lastUnreadable_ = outcome.problem;
        Log::error(outcome.problem + "; starting from the scene's values, the file is kept untouched and read "
                                     "again before each save");
        return;
    case ReadOutcome::Kind::Ok:
        existingChecked_ = true;
        if (!outcome.note.empty()) Log::warning(outcome.note);
        break;
    }
    if (!Ui_Manu_) {
        Log::warning("SaveGameCorentLevelAndUnlockLevel on '" + gameObject().name() +
                     "': please add Ui_Manu Script; the save is not applied");
        return;
    }
    Ui_Manu_->LoadLevels(outcome.save.charectorLevelPosition, outcome.save.unlockingLevels);
}

void SaveGameCorentLevelAndUnlockLevel::onEnable() {
    // Enabling the component again must not reload the file, which would send the boy back to the
    // saved level in the middle of play.
    if (firstEnableDone_) return;
    firstEnableDone_ = true;
    Ui_Manu_ = gameObject().getComponent<Ui_Manu>();
    buildPath();
    if (saveLocation.empty()) {
        Log::error("SaveGameCorentLevelAndUnlockLevel on '" + gameObject().name() +
                   "': no private data folder, the game is not saved");
        return;
    }
    // Temporary files of a writer that was killed mid-save; a live writer's are left alone.
    RegularFile::removeStaleTemporaries(saveLocation);
    // The write comes before the load so that the load reads back the new game. It passes through
    // readyToReplace, so a malformed old file is handled before the new save replaces it, and an
    // unreadable one blocks the write.
    if (itsNewGame) GetSaveGameData(MainLevels::first, MainLevels::first);
    GetLoadGame();
}

// Ui_Manu_ is not registered because onEnable looks it up on the same object.
KESTRUNE_COMPONENT(SaveGameCorentLevelAndUnlockLevel, t) {
    KESTRUNE_FIELD(t, itsNewGame);
}

} // namespace Kestrune_456
