#pragma once

namespace Kestrune_456 {

// What the head-room fan found: a low ceiling on the boy's right or left, and that he is under one.
struct SlidInfo {
    bool RightBool = false;
    bool LeftBool = false;
    bool itsSlidGround = false;

    void Reset() { RightBool = LeftBool = false; }

    template <class L>
    static void reflect(L& f) {
        f.field("RightBool", &SlidInfo::RightBool);
        f.field("LeftBool", &SlidInfo::LeftBool);
        f.field("itsSlidGround", &SlidInfo::itsSlidGround);
    }
};

} // namespace Kestrune_456
