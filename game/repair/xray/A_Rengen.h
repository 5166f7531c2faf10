#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/repair/base/C_Instrument.h"

#include <array>

namespace game {

class C_RengenProblem;

// What the two X-ray scanners share. A hidden fault pulses at one of three
// places, drawn anew after every level switch. The child holds the scanner's window
// over it: after two seconds there in a row the scanner grows and wobbles,
// the input gate shuts, and the screen fades into the scanner's close-up
// (f_ActivBG). When the close-up is done (f_StartDone) the screen fades
// back, the scanner flies home and reports its slot finished. Base is the
// tool base the scanner builds on (C_Instrument, or the wire tools' base).
template <class Base>
class A_Rengen : public Base {
public:
    static constexpr int kPlaces = 3;

    std::array<C_RengenProblem*, kPlaces> c_rengenProblem{};
    eng::GameObject* mg_bg = nullptr;  // the close-up
    C_RengenProblem* c_usedProblem = nullptr;
    float m_time = 0;       // over the fault: 1 after two seconds
    bool m_detect = false;  // detecting: the scanner no longer follows the finger
    int m_count = 0;        // the close-up's progress

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        Base::Fields(f);
        f.Add("c_rengenProblem", &A_Rengen::c_rengenProblem).Add("mg_bg", &A_Rengen::mg_bg);
    }

    // The base reset; the close-up closed, no place drawn yet, no progress.
    void f_Init() override;
    // The scanner straight; the drawn place (drawn now if not yet) shown and
    // pulsing, or hidden.
    void f_ActivProblem(bool _activ) override;
    eng::Sequence IEActiv() override;
    // The take sound; the scanner straight, the dwell from zero.
    void f_Down(eng::Vec2 _clik) override;
    // Follows the finger and dwells over the fault; not while detecting.
    void f_Drag(eng::Vec2 _pos) override;
    // Flies home, but not while detecting.
    void f_Up() override;
    bool f_Ray() override { return false; }
    void f_Help(bool) override {}
    // Finished when the close-up is done.
    bool f_Check() override { return m_count >= f_Needed(); }
    // The drawn place.
    eng::Vec2 f_GetPosProblem() override;

    // The scanner straight and at its size.
    virtual void f_InitRengen();
    // At black: the close-up opens.
    virtual void f_ActivBG() = 0;
    // The close-up is done: 1 s with the gate shut, then a fade back.
    void f_StartDone();
    // At black: the close-up closes and the scanner flies home.
    void f_DoneRengen();

protected:
    void OnCreate() override;
    // The progress at which the close-up is done.
    virtual int f_Needed() const = 0;
    // The fade into the close-up has just been asked for.
    virtual void f_DetectFade() {}
    // The detection's last wobble is over.
    virtual void f_DetectEnd() {}
    void f_SetBG(bool _activ);
    static void f_Gate(bool _open);

private:
    eng::Sequence IEDetect();
    eng::Sequence IEDoneRengen();
};

}  // namespace game
