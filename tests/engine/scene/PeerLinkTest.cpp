/*
 * Checks calls and field access on another object's component by class and member name instead of
 * by type. The probe pair registers its methods on the base and its field on the derived class, so
 * a lookup has to work across the inheritance link. The first test covers lookups that succeed;
 * the second covers those that fail, which return false and warn once.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PeerLink.h"

using namespace kestrune::engine;

namespace kestrune_test_peer {

// Each method leaves a trace in its own member, so a test can tell which one ran and with what
// argument.
struct PeerLinkProbeBase : Component {
    int calls = 0;
    int last = 0;
    void Poke() { ++calls; }
    void PokeWith(int v) { last = v; }
};
KESTRUNE_REGISTER_COMPONENT(PeerLinkProbeBase, t) {
    t.method("Poke", &PeerLinkProbeBase::Poke);
    t.method("PokeWith", &PeerLinkProbeBase::PokeWith);
}

struct PeerLinkProbe : PeerLinkProbeBase {
    bool flag = false;
};
KESTRUNE_REGISTER_COMPONENT(PeerLinkProbe, t) {
    // Links the two registrations; Poke is registered on the base only, yet is called below under
    // the derived name.
    t.base<PeerLinkProbeBase>();
    t.field("flag", &PeerLinkProbe::flag);
}

} // namespace kestrune_test_peer

using kestrune_test_peer::PeerLinkProbe;

TEST(PeerLink, ReachesRegisteredMethodsAndFieldsByClassOrBaseName) {
    World w;
    Object& o = w.createObject("Partner");
    auto& probe = o.addComponent<PeerLinkProbe>();
    // The base's name finds the derived instance, so the result is the probe itself.
    EXPECT_EQ(PeerLink::find(&o, {"PeerLinkProbeBase", "Poke"}), &probe);
    EXPECT_TRUE(PeerLink::call(&o, {"PeerLinkProbe", "Poke"}));
    EXPECT_TRUE(PeerLink::call(&o, {"PeerLinkProbeBase", "PokeWith"}, 7));
    EXPECT_TRUE(PeerLink::setField(&o, {"PeerLinkProbe", "flag"}, true));
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.last, 7);
    EXPECT_TRUE(probe.flag);
    EXPECT_TRUE(PeerLink::getBool(&o, {"PeerLinkProbe", "flag"}, false));
    EXPECT_EQ(PeerLink::findFirst(w, {"PeerLinkProbe", "flag"}), &o);
    // Neither registration lists "enabled"; it stands for the component's own on/off switch.
    EXPECT_TRUE(PeerLink::setEnabled(&o, {"PeerLinkProbeBase", "enabled"}, false));
    EXPECT_FALSE(probe.enabled());
}

TEST(PeerLink, AnAbsentPartnerIsSkippedWithOneWarning) {
    // Which warnings were already given is remembered outside the World, so it is cleared or an
    // earlier test could use them up.
    Log::resetOnce();
    LogCapture log;
    World w;
    Object& o = w.createObject("Partner");
    o.addComponent<PeerLinkProbe>();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(PeerLink::call(&o, {"NoSuchClass", "Poke"}));
        EXPECT_FALSE(PeerLink::call(nullptr, {"PeerLinkProbe", "Poke"}));
        EXPECT_FALSE(PeerLink::call(&o, {"PeerLinkProbe", "NoSuchMethod"}));
        // The field exists but is a bool, so a text value is refused and the call fails like a
        // missing member.
        EXPECT_FALSE(PeerLink::setField(&o, {"PeerLinkProbe", "flag"}, "not a bool"));
        EXPECT_FALSE(PeerLink::getField(&o, {"PeerLinkProbe", "noSuchField"}));
        EXPECT_FALSE(PeerLink::setEnabled(&o, {"NoSuchClass", "enabled"}, false));
    }
    EXPECT_EQ(log.count("no NoSuchClass with Poke on 'Partner'; that step is skipped"), 1);
    EXPECT_EQ(log.count("no PeerLinkProbe with Poke on an unset reference; that step is skipped"), 1);
    EXPECT_EQ(log.count("no PeerLinkProbe with NoSuchMethod on 'Partner'; that step is skipped"), 1);
    EXPECT_EQ(log.count("no PeerLinkProbe with noSuchField on 'Partner'; that step is skipped"), 1);
    EXPECT_EQ(log.count("no NoSuchClass with enabled on 'Partner'; that step is skipped"), 1);
    // Three rounds of six failing calls make 18 failures but 6 entries: the five counted above and
    // one for the wrong value type.
    EXPECT_EQ(log.entries().size(), 6u);
    EXPECT_EQ(PeerLink::findFirst(w, {"NoSuchClass", "Poke"}), nullptr);
}
