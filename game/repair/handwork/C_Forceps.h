#pragma once

#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "game/repair/base/C_Instrument.h"

namespace eng {
class GameObject;
}

namespace game {

class C_ForcepsProblem;

// The garage's forceps pick the mud off the car one piece at a time: the
// jaws open when taken and close on the first piece under their tips; the
// trash can pops up, and over it the jaws open and the piece drops in.
class C_Forceps : public C_Instrument {
public:
    eng::GameObject* mg_trachCan = nullptr;  // the can, its box tagged "TrashCan"
    eng::Transform* mt_forceps_0 = nullptr;  // the jaws
    eng::Transform* mt_forceps_1 = nullptr;
    float m_trashCanHelp = 0.15f;  // the help hand's radius at the can
    bool m_muve = false;           // being dragged (and stays so while a piece is held)
    C_ForcepsProblem* c_usedProblem = nullptr;  // the piece held

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("mg_trachCan", &C_Forceps::mg_trachCan)
            .Add("mt_forceps_0", &C_Forceps::mt_forceps_0)
            .Add("mt_forceps_1", &C_Forceps::mt_forceps_1)
            .Add("m_trashCanHelp", &C_Forceps::m_trashCanHelp);
    }

    // Empty jaws, the can hidden; the base reset.
    void f_Init() override;
    // Back holding a piece, it shows the can, so that the piece can go in.
    C_Instrument* f_Activ(int _idInstrument) override;
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Empty jaws over a piece take it; a piece held over the can drops in. Answers false.
    bool f_Ray() override;
    // Shrinks away and hides with the can; a piece still falling in lands.
    eng::Sequence IEDiactiv() override;

    // The jaws opened by r (a turn value each way).
    void f_RotateForceps(float _r);
    // A piece has landed in the can: unless one is held the can goes, and
    // with every piece gone and the forceps let go the slot is reported.
    void f_DoneTrush();

protected:
    void OnCreate() override;

private:
    eng::Sequence IEOpenClose(bool _open);
    eng::Sequence IEActivtrachCan(bool _activ);
    void f_OpenClose(bool _open);
    void f_TrashCan(bool _activ, bool _help);
    void f_CanHelp();
};

}  // namespace game
