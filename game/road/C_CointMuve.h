#pragma once

#include "game/core/C_Sound.h"
#include "game/road/C_Items.h"

namespace game {

// A coin on the road: flies into the coin counter and adds 10 coins, to the
// trip's count and at once to the stored total.
class C_CointMuve : public C_Items {
public:
    static constexpr int kCoint = 10;

    static void Fields(eng::FieldSet<C_CointMuve>& f) { C_Items::Fields(f); }

protected:
    eng::Transform* f_Target() const override;
    // 28, "Sound/Road/Fuel": that clip is the coin's chime.
    int f_Sound() const override { return C_Sound::kOtherRoadFuel; }  // the design's pairing
    void f_Arrive() override;
};

}  // namespace game
