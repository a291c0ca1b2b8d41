#pragma once

namespace Kestrune_456 {

// The two numbers the save file holds: the main level the boy stands in and the highest level
// unlocked. Stored files rely on these exact member names.
struct GetSaveGame {
    int charectorLevelPosition = 1;
    int unlockingLevels = 1;
};

} // namespace Kestrune_456
