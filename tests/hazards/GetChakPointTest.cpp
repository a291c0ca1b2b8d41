/*
 * Checks how GetChakPoint ties together LevelComplete on the check point at index 57,
 * resetPathIndex on the walker beside it and ResetScript on the hub beside it. Rewind builds a
 * small world; a test then changes a flag, runs a frame and reads the others, since the component
 * reacts by polling.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/LEVAL_CHACK_Points.h"
#include "hazards/GetChakPoint.h"
#include "hazards/RefreshScript.h"
#include "support/ResetProbes.h"

using namespace kestrune::engine;
using namespace kestrune::test;
using Kestrune_456::GetChakPoint;
using Kestrune_456::LEVAL_CHACK_Points;
using Kestrune_456::RefreshScript;

namespace {

// A check-point parent with `points` children (each with its record unless told) and a path walker
// with its hub and its rewind.
struct Rewind {
    World world;
    Object* parent = nullptr;
    PathWalkerProbe* walker = nullptr;
    RefreshScript* hub = nullptr;
    GetChakPoint* rewind = nullptr;

    // The record can be left out only at index 57, the one the component reads, so `record57`
    // matters only with 58 points or more.
    explicit Rewind(int points, bool tagged = true, bool record57 = true, bool withWalker = true, bool withHub = true) {
        joinResetProbes();
        parent = &world.createObject("Check Points");
        if (tagged) parent->setTag("Chack Point Main");
        for (int i = 0; i < points; ++i) {
            Object& p = world.createObject("CP " + std::to_string(i), &parent->transform());
            if (i != 57 || record57) p.addComponent<LEVAL_CHACK_Points>();
        }
        Object& o = world.createObject("Walker");
        if (withWalker) walker = &o.addComponent<PathWalkerProbe>();
        if (withHub) hub = &o.addComponent<RefreshScript>();
        // Added last, when the check points, walker and hub are already there, because it looks
        // them up as it is added. The tests read the found record, or the logged message, before
        // any frame has run.
        rewind = &o.addComponent<GetChakPoint>();
    }
    LEVAL_CHACK_Points& levelComplete() {
        // Valid only with at least 58 points and a record on that one.
        return *parent->transform().child(57)->gameObject().getComponent<LEVAL_CHACK_Points>();
    }
};

} // namespace

TEST(GetChakPoint, RewindsThePathAtTheLevelCompletePointUntilTheNextReset) {
    Rewind r(60);
    ASSERT_EQ(r.rewind->CHACK_Points.get(), &r.levelComplete());
    r.world.runFrame(0.02f);
    EXPECT_FALSE(r.walker->resetPathIndex);

    r.levelComplete().LevelComplete = true;
    r.world.runFrame(0.02f);
    EXPECT_TRUE(r.walker->resetPathIndex);
    EXPECT_TRUE(r.rewind->HitLevelPoint);

    // LevelComplete is still true here, yet this frame must end with both flags down: the reset
    // takes the whole frame, and the rewind is armed again only in the next.
    r.hub->ResetGetValue(); // Access off: the flag stays raised for this poller
    r.world.runFrame(0.02f);
    EXPECT_FALSE(r.walker->resetPathIndex);
    EXPECT_FALSE(r.rewind->HitLevelPoint);
    EXPECT_FALSE(r.hub->ResetScript) << "the poller lowers the flag it used";

    r.world.runFrame(0.02f);
    EXPECT_TRUE(r.walker->resetPathIndex) << "the point is still complete: the rewind is armed again";

    // Lowered before the reset this time, so the second frame below finds nothing to arm it.
    r.levelComplete().LevelComplete = false;
    r.hub->ResetGetValue();
    r.world.runFrame(0.02f);
    r.world.runFrame(0.02f);
    EXPECT_FALSE(r.walker->resetPathIndex);
}

TEST(GetChakPoint, LeavesAFlagRaisedBeforeTheRewindForAnotherPoller) {
    Rewind r(58);
    r.hub->ResetGetValue();
    r.world.runFrame(0.02f);
    EXPECT_TRUE(r.hub->ResetScript) << "not armed: the flag is not its to lower";
}

TEST(GetChakPoint, AMissingPieceIsLoggedAndItDoesNothing) {
    struct Case {
        const char* what;
        int points;
        bool tagged, record57, walker, hub;
        const char* message;
    };
    // Each row breaks one thing in a working setup. With 57 points the last index is 56, so index
    // 57 does not exist.
    const Case cases[] = {
        {"untagged", 60, false, true, true, true, "no object is tagged \"Chack Point Main\""},
        {"too few", 57, true, true, true, true, "'Check Points' has 57 check points, fewer than 58"},
        {"no record", 58, true, false, true, true, "check point 'CP 57' has no LEVAL_CHACK_Points"},
        {"no walker", 58, true, true, false, true, "please add FollowPaths"},
        {"no hub", 58, true, true, true, false, "please add RefreshScript"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Rewind r(c.points, c.tagged, c.record57, c.walker, c.hub);
        EXPECT_TRUE(log.contains(std::string("GetChakPoint on 'Walker': ") + c.message)) << c.what;
        if (r.parent->transform().childCount() > 57)
            if (auto* p = r.parent->transform().child(57)->gameObject().getComponent<LEVAL_CHACK_Points>())
                p->LevelComplete = true;
        // LevelComplete has been raised wherever the record exists, so the component gets the
        // signal it would normally act on and must still do nothing.
        r.world.runFrame(0.02f);
        EXPECT_FALSE(r.rewind->HitLevelPoint) << c.what;
        if (r.walker) {
            EXPECT_FALSE(r.walker->resetPathIndex) << c.what;
        }
    }
}
