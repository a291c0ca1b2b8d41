#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "frame/PendingPeers.h"
#include "tests/support/PartnerStandIns.h"

using kestrune::engine::ComponentRegistry;
using kestrune::engine::PeerName;
using Kestrune_456::PendingPeers;

namespace {

// Why a row of the pending list no longer belongs there, or empty when it does.
std::string staleReason(const PeerName& peer) {
    const ComponentRegistry& registry = ComponentRegistry::instance();
    const auto* info = registry.find(peer.type);
    if (!info || kestrune::test::isStandIn(info->type)) return {}; // a test's stand-in is not the class built
    const std::string name = std::string(peer.type) + "." + std::string(peer.member);
    if (peer.member == "enabled") return name + ": the class is built; switch it directly";
    if (registry.findMethod(*info, peer.member) || registry.findField(*info, peer.member))
        return name + ": the class and member are built; call it directly and take the row off the list";
    return {};
}

} // namespace

// Every by-name call takes its name from the pending list, so the list is what is checked: a row
// stays only while its class, or its member on a built class, does not exist yet.
TEST(PendingPeers, ListOnlyPartnersThatAreNotBuilt) {
    std::set<std::string> seen;
    for (const PeerName& peer : PendingPeers::all) {
        const std::string name = std::string(peer.type) + "." + std::string(peer.member);
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        EXPECT_EQ(staleReason(peer), "");
    }
}

TEST(PendingPeers, TheCheckFlagsARowWhoseMemberIsBuilt) {
    // Classes and members that exist, as a row would name them once they are built.
    EXPECT_NE(staleReason({"RIP", "RESET_FOR_PLATFORM_CHOICE"}), "");
    EXPECT_NE(staleReason({"Ui_Manu", "Standing_Level_For_Save"}), "");
    EXPECT_NE(staleReason({"SwitchMove", "enabled"}), "");
    // A member the built class does not have yet, or a class not built yet, may stay listed.
    EXPECT_EQ(staleReason({"Play_Boy", "NotAMemberYet"}), "");
    EXPECT_EQ(staleReason({"LightHandChange", "ResetValue"}), "");
}
