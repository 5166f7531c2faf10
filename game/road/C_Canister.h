#pragma once

#include "game/core/C_Sound.h"
#include "game/road/C_Items.h"

namespace game {

// A fuel can on the road: flies into the fuel gauge and turns its needle back.
class C_Canister : public C_Items {
public:
    static void Fields(eng::FieldSet<C_Canister>& f) { C_Items::Fields(f); }

protected:
    eng::Transform* f_Target() const override;
    // 27, "Sound/Road/Coint": that clip is the can's gulp.
    int f_Sound() const override { return C_Sound::kOtherRoadCoint; }  // the design's pairing
    void f_Arrive() override;
};

}  // namespace game
