// The by-name check's own fixture: each line below is a fault it must report.
inline void uncheckedCalls(kestrune::engine::Object* boy) {
    PeerLink::call(boy,
                   {"RayCastClimb", "ResetAfterDead"}); // a typo that looks like "not built yet"
    constexpr kestrune::engine::PeerName made{"Ladder", "Reset"};
    registry.findMethod(info, "Reset");
}
