#pragma once

#include "game/core/C_Touch.h"
#include "game/core/E_Game.h"
#include "game/core/LifeToken.h"
#include "game/repair/base/S_Problem.h"
#include "game/repair/base/WorkRay.h"
#include "game/repair/base/WorkSound.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// A repair tool: taken from the tool bar, it flies in to its rest place,
// follows the finger, works the faults under its working point and, let go,
// flies back; with every fault of its active set fixed it reports its slot
// finished, otherwise it bounces and waits to be taken again.
class C_Instrument : public C_Touch {
public:
    // Rest place in the parent's space; the parent puts it on screen.
    static constexpr eng::Vec3 kRestPlace{1, -0.5f, 0};

    E_Game e_enum = E_Game::garage;    // selects the active fault set
    eng::Transform* mt_ray = nullptr;  // the working point; the tool's own transform when not set
    // garage: one set per car; salon: one per interior; motor, bottom: set 0.
    std::vector<S_Problem> s_problem;
    float m_helpRadius = 0.1f;
    int m_idInstrument = 0;  // slot on the bar, given by f_Activ

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Touch::Fields(f);
        f.Add("e_enum", &C_Instrument::e_enum)
            .Add("mt_ray", &C_Instrument::mt_ray)
            .Add("s_problem", &C_Instrument::s_problem)
            .Add("m_helpRadius", &C_Instrument::m_helpRadius);
    }

    // Every fault of every set reset, the tool hidden.
    void f_Init() override;
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Shows or hides the active set's faults.
    virtual void f_ActivProblem(bool _activ);
    // Takes slot _idInstrument, shows the tool and flies it in.
    virtual C_Instrument* f_Activ(int _idInstrument);
    virtual eng::Sequence IEActiv();
    // Looks for a fault under the working point and works it.
    virtual bool f_Ray() = 0;
    virtual void f_Help(bool _activ);
    // World x/y of the next fault to work: the active set's first unfixed
    // one; (0, -2) when there is none. The help hand points there.
    virtual eng::Vec2 f_GetPosProblem();
    virtual eng::Sequence IEReturn();
    // Every fault of the active set fixed.
    virtual bool f_Check();
    virtual eng::Sequence IEDiactiv();

    void f_InitProblem();
    // The active set, chosen by e_enum; null when e_enum names no level or its
    // index (car, salon interior) has no set, which is logged once.
    const S_Problem* f_GetProblem();
    // Where the working point is, in the world.
    eng::Vec3 f_RayPos() const;
    // Other-sound 2, the take sound; also that of the loose parts of close-ups.
    static void f_TakeSound();
    // This tool is the one out on the bar (not put away, nor being put away).
    bool f_IsOut() const;
    // Reports the slot finished to the tool controller, but only while the
    // tool is out: a flight, close-up or fade that ends after the tool was put
    // away must not finish a slot that is no longer out (logged and ignored).
    void f_ReportDone();

protected:
    void OnCreate() override;
    void OnRemove() override;

    // _atBlack runs when the game fader is black (at once, logged, when there
    // is no fader); never after the tool has gone.
    void f_Fade(std::function<void()> _atBlack);
    // f_Fade, but _atBlack runs only while the tool is still out: the back
    // button may put it away while the screen fades, and then no close-up may
    // open over the bar and no slot that is no longer out may be finished.
    void f_FadeWhileOut(std::function<void()> _atBlack);

    // The fault of kind T under the working point, or null.
    template <class T>
    T* f_RayProblem() {
        return m_ray.f_Problem<T>(f_RayPos(), mt_trans, gameObject().Path());
    }
    // The nearest box under the working point, whatever its tag, or null.
    eng::BoxCollider* f_RayCast() const { return WorkRay::f_Cast(f_RayPos(), mt_trans); }
    // The fault of kind T on a box found by f_RayCast, or null.
    template <class T>
    T* f_RayProblemOf(eng::BoxCollider* _box) {
        return m_ray.f_ProblemOf<T>(_box, gameObject().Path());
    }
    // The tool's working noise, other-sound _clip (see WorkSound).
    void f_WorkSound(bool _activ, int _clip);

private:
    WorkRay m_ray;
    WorkSound m_workSound;
    LifeToken m_life;
    std::string m_reportedSet;  // last missing set logged, so it is logged once
};

}  // namespace game
