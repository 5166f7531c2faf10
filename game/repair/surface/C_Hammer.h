#pragma once

#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_HammerProblem.h"

namespace game {

// The hammer knocks out dents. Held on a dent it swings blow after blow (the
// head swells and knocks every 2/3 s) while the dent fades; the series runs
// on after the finger lifts, at the rest place, until the hammer is picked up
// again or put away.
class C_Hammer : public A_HoverInstrument<C_HammerProblem> {
public:
    eng::Transform* mt_hammer = nullptr;  // the head, scaled by each blow
    bool m_workAnimation = false;         // the series goes on after this blow

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("mt_hammer", &C_Hammer::mt_hammer);
    }

    // The base pick-up; the series that runs ends with its blow.
    void f_Down(eng::Vec2 _clik) override;
    // The base let-go only: the blows go on.
    void f_Up() override;
    // Brought in with the head at rest and the working point hidden.
    C_Instrument* f_Activ(int _idInstrument) override;

protected:
    void OnCreate() override;
    // Over a dent that still fades the series starts, or goes on; off a dent it ends.
    void f_WorkParticle(bool _activ) override;

private:
    // Blows, each swelling the head to 1.2 and back in 2/3 s and ending with
    // the knock, for as long as m_workAnimation stays true.
    eng::Sequence IEWorkHammer();
    // The working point is an object of its own, which the knocks show.
    bool f_OwnRay() const;

    eng::SequenceHandle m_blows;
};

}  // namespace game
