#pragma once

#include "engine/core/Curve.h"
#include "game/repair/base/WorkSound.h"
#include "game/repair/fitted/A_FittedPart.h"

#include <vector>

namespace game {

class C_Bolts;
class C_BoltsTarget;

// The wrench of the bolts tool, out once every bolt is in: held with its head
// on a loose bolt it turns (a wiggle a second, the ratchet looping) and
// tightens it; let go it flies home, and with every bolt tight the tool is
// finished.
class C_KeyMuve : public A_FittedPart {
public:
    C_Bolts* c_bolt = nullptr;
    eng::Transform* mt_key = nullptr;          // the head: it turns and looks for bolts
    std::vector<C_BoltsTarget*> c_boltTarget;  // the bolt holes
    eng::Curve ac_rotateKey;                   // the wiggle over a second
    float m_step = 0;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_FittedPart::Fields(f);
        f.Add("c_bolt", &C_KeyMuve::c_bolt)
            .Add("mt_key", &C_KeyMuve::mt_key)
            .Add("c_boltTarget", &C_KeyMuve::c_boltTarget);
    }

    // At the rest place, unseen (scale 0), hidden.
    void f_Init() override;
    // True: pops in at the rest place. False: shrinks away (when shown).
    void f_Activ(bool _activ);
    // Every loose hole shows where it is.
    void f_Down(eng::Vec2 _clik) override;
    // Follows the finger; the head over a hole turns it in.
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Every hole tight.
    bool f_AllTight() const;

protected:
    void OnCreate() override;

private:
    void f_ActivTargets(bool _activ);

    WorkSound m_sound;
};

}  // namespace game
