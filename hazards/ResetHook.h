#pragma once

namespace Kestrune_456 {

// Components of the same object that the hub and its companions reach besides the linked mechanisms.
enum class ResetHook : int {
    HitDo,            // Resetpsoition, when the hub also restores platform objects
    ObjectWightSpeed, // thisIsNotPushingObject, cleared so a pushed object can be pushed again
    FollowPaths,      // resetPathIndex, written by the check-point rewind
    Count
};

} // namespace Kestrune_456
