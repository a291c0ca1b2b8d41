#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hazards/RefreshScript.h"
#include "hazards/ResetOrder.h"

namespace kestrune::test {

// Stand-ins for the mechanism kinds a reset hub links, so the hub and the level chain can be
// tested before (and apart from) the real mechanisms.

// Every reset call of every row probe lands here as "<class>.<call>".
std::vector<std::string>& resetJournal();

// A stand-in for the mechanism of one row of the reset order; joined to its row by joinRowProbes().
template <Kestrune_456::ResetRow R>
class RowProbe : public engine::Component {
public:
    void reset() {
        const auto& row = Kestrune_456::ResetOrder::row(R);
        resetJournal().push_back(std::string(row.className) + "." + row.callName);
    }
};

// Joins one RowProbe to each row (once per process).
void joinRowProbes();

// Counts its resets; joins the last row of the order.
class CountingMechanism : public engine::Component {
public:
    int resets = 0;
    void ResetValue() { ++resets; }
};

// Polls a hub's one-shot flag each frame, lowers it and counts what it saw.
class FlagPoller : public engine::Component {
public:
    engine::Ref<Kestrune_456::RefreshScript> hub;
    int seen = 0;
    void onFrame() override;
};

// Stand-ins for what the hub reaches on its own object.
class PushRecordProbe : public engine::Component { // a pushable object's record
public:
    bool thisIsNotPushingObject = true;
};
class HitDoProbe : public engine::Component { // a pressure switch that puts its platform back
public:
    int restores = 0;
    void Resetpsoition() { ++restores; }
};
class PathWalkerProbe : public engine::Component { // a path walker's rewind flag
public:
    bool resetPathIndex = false;
};

// Joins the stand-ins above (once per process).
void joinResetProbes();

} // namespace kestrune::test
