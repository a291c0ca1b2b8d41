#pragma once
#include <array>

#include "engine/scene/PeerName.h"

namespace Kestrune_456 {

// The partners the game reaches by name because they are not built yet: one row per class and
// member (a method, a field, or "enabled" for the component's switch). Every by-name call takes its
// name from here (PendingPeers::member_of_Class); a test checks the rows against the registry, so a
// row whose class and member have since been built fails until its callers call it directly and
// the row goes.
#define KESTRUNE_PENDING_PEERS(X)                                                                                   \
    X(AnimationClipNumber, ResetValue)                                                                              \
    X(InStickFlashEffect, ScripReset)                                                                               \
    X(InStickFlashEffect, StartEffect)                                                                              \
    X(InStickFlashEffect, UpdateMe)                                                                                 \
    X(LightHandChange, ResetValue)                                                                                  \
    X(StickOnHand, DesableScript)                                                                                   \
    X(StickOnHand, GetHandSomeObjects)                                                                              \
    X(StickOnHand, InvisibaleTime)                                                                                  \
    X(StickOnHand, OuterBritnuss)                                                                                   \
    X(StickOnHand, ResetPerant)                                                                                     \
    X(StickOnHand, SmoothResetOuterBritnuss)                                                                        \
    X(TorchFlipHandIK, BlockAll)                                                                                    \
    X(TorchFlipHandIK, GetNewHand)                                                                                  \
    X(TorchFlipHandIK, HandCut)                                                                                     \
    X(TorchFlipHandIK, HandGiveLayerByLayer)                                                                        \
    X(TorchFlipHandIK, Light_Off)                                                                                   \
    X(TorchFlipHandIK, ResetNew)

struct PendingPeers {
#define KESTRUNE_PENDING_PEER_NAME(Class, member)                                                                  \
    static constexpr kestrune::engine::PeerName member##_of_##Class{#Class, #member};
    KESTRUNE_PENDING_PEERS(KESTRUNE_PENDING_PEER_NAME)
#undef KESTRUNE_PENDING_PEER_NAME

#define KESTRUNE_PENDING_PEER_ROW(Class, member) member##_of_##Class,
    static constexpr std::array all{KESTRUNE_PENDING_PEERS(KESTRUNE_PENDING_PEER_ROW)};
#undef KESTRUNE_PENDING_PEER_ROW
};

} // namespace Kestrune_456
