#include "frame/SaveGameCorentLevelAndUnlockLevel.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "frame/MainLevels.h"
#include "frame/Ui_Manu.h"

namespace Kestrune_456 {
namespace fs = std::filesystem;
using kestrune::engine::JsonFile;
using kestrune::engine::Log;

namespace {

// A save is two small numbers; anything much larger is not a save.
constexpr std::size_t maxSaveBytes = 64 * 1024;
constexpr int maxSaveDepth = 4;

constexpr const char* levelField = "charectorLevelPosition";
constexpr const char* unlockedField = "unlockingLevels";

// Reads a member that must be a JSON integer; a float such as 5.0 or 5.5 is not one.
bool readInteger(const nlohmann::json& object, const char* name, std::int64_t& out, std::string& problem) {
    const auto it = object.find(name);
    if (it == object.end()) {
        problem = std::string("field '") + name + "' is missing";
        return false;
    }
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

std::string SaveGameCorentLevelAndUnlockLevel::formatSave(int level, int unlocked) {
    nlohmann::ordered_json j;
    j[levelField] = level;
    j[unlockedField] = unlocked;
    return j.dump();
}

SaveGameCorentLevelAndUnlockLevel::ReadOutcome SaveGameCorentLevelAndUnlockLevel::readSave(const fs::path& file) {
    using Status = kestrune::engine::JsonReadResult::Status;
    ReadOutcome out;
    const auto read = JsonFile::read(file, maxSaveBytes, maxSaveDepth);
    if (read.status == Status::Missing) return out;
    out.kind = ReadOutcome::Kind::Bad;
    if (!read.ok()) {
        out.problem = "save file " + read.message;
        return out;
    }
    const std::string where = "save file " + file.string() + ": ";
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
    // A level outside the starts would index past them: it reads as the first level.
    if (!MainLevels::contains(level)) {
        out.note = where + "field '" + levelField + "' is " + std::to_string(level) + ", outside " +
                   std::to_string(MainLevels::first) + ".." + std::to_string(MainLevels::last) + "; level " +
                   std::to_string(MainLevels::first) + " is used";
        level = MainLevels::first;
    }
    unlocked = std::clamp<std::int64_t>(unlocked, MainLevels::first, MainLevels::last);
    unlocked = std::max(unlocked, level);
    out.save.charectorLevelPosition = static_cast<int>(level);
    out.save.unlockingLevels = static_cast<int>(unlocked);
    return out;
}

void SaveGameCorentLevelAndUnlockLevel::buildPath() {
    const fs::path file = kestrune::engine::DataFolder::file(fileName);
    saveLocation = file.string();
}

void SaveGameCorentLevelAndUnlockLevel::keepBadCopyOnce(const std::string& problem) {
    if (existingChecked_) return;
    existingChecked_ = true;
    const fs::path file(saveLocation);
    const fs::path copy = file.parent_path() / std::string(badCopyName);
    if (JsonFile::copyFile(file, copy)) {
        Log::error(problem + "; starting from the scene's values, the file is kept as " + copy.string());
    } else {
        Log::error(problem + "; starting from the scene's values");
    }
}

bool SaveGameCorentLevelAndUnlockLevel::GetSaveGameData(int _charectorLevelPosition, int _unlockingLevels) {
    if (saveLocation.empty()) buildPath();
    if (saveLocation.empty()) {
        Log::error("SaveGameCorentLevelAndUnlockLevel on '" + gameObject().name() +
                   "': no private data folder, the game is not saved");
        return false;
    }
    // The first write of a run may replace a file nobody has looked at yet (a new game is
    // written before the read): keep it aside first if it is not a usable save.
    if (!existingChecked_) {
        const ReadOutcome existing = readSave(saveLocation);
        if (existing.kind == ReadOutcome::Kind::Bad) keepBadCopyOnce(existing.problem);
        existingChecked_ = true;
    }
    return JsonFile::writeAtomic(saveLocation, formatSave(_charectorLevelPosition, _unlockingLevels));
}

void SaveGameCorentLevelAndUnlockLevel::GetLoadGame() {
    if (saveLocation.empty()) return;
    const ReadOutcome outcome = readSave(saveLocation);
    switch (outcome.kind) {
    case ReadOutcome::Kind::Missing:
        existingChecked_ = true;
        return;
    case ReadOutcome::Kind::Bad:
        keepBadCopyOnce(outcome.problem);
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
    if (firstEnableDone_) return;
    firstEnableDone_ = true;
    Ui_Manu_ = gameObject().getComponent<Ui_Manu>();
    buildPath();
    if (saveLocation.empty()) {
        Log::error("SaveGameCorentLevelAndUnlockLevel on '" + gameObject().name() +
                   "': no private data folder, the game is not saved");
        return;
    }
    if (itsNewGame) GetSaveGameData(MainLevels::first, MainLevels::first);
    GetLoadGame();
}

KESTRUNE_COMPONENT(SaveGameCorentLevelAndUnlockLevel, t) {
    KESTRUNE_FIELD(t, itsNewGame);
}

} // namespace Kestrune_456
