#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Transform.h"
#include "game/repair/base/C_Instrument.h"

namespace game {

// The salon's needle: picked up it tilts to sew; resting on a tear it
// stitches hole after hole, wiggling and ticking as it goes.
class C_Needle : public C_Instrument {
public:
    eng::Transform* mt_needleParent = nullptr;  // tilts while held
    eng::Transform* mt_needle = nullptr;        // wiggles while it stitches
    eng::Curve ac_work;
    float m_time = 0;  // in the wiggle, 0 to 1

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("mt_needleParent", &C_Needle::mt_needleParent).Add("mt_needle", &C_Needle::mt_needle);
    }

    C_Instrument* f_Activ(int _idInstrument) override;
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Over a tear: help off, a frame of stitching, whose answer it passes on.
    bool f_Ray() override;

protected:
    void OnCreate() override;

private:
    void f_Upright();
};

}  // namespace game
