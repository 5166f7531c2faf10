#pragma once

#include "engine/core/Sequence.h"
#include "game/core/C_Touch.h"

namespace game {

class A_WireInstrument;
class C_Fixtures;
class C_RengenBottom;

// A loose wire end of a close-up (the fixtures' and the underbody scanner's).
// Tapped, it grows a little and hands itself to its tool, which joins it
// with the other end of its pair or lets the ends pop back; it stays
// enlarged and cannot be tapped again until its tool pops it.
class C_Wire : public C_Touch {
public:
    C_Fixtures* c_fixtures = nullptr;          // its tool in the fixtures close-up
    C_RengenBottom* c_rengenBottom = nullptr;  // its tool in the underbody scanner's close-up
    bool m_work = false;                       // joined
    int m_id = 0;                              // the pair; both ends of a pair share it

    static void Fields(eng::FieldSet<C_Wire>& f);

    // Loose, shown at full size, not tappable.
    void f_Init() override;
    // Unless joined: pops and can be tapped once it has.
    void f_Activ();
    void f_Down(eng::Vec2 _clik) override;
    // Joined: the end goes; answers its pair.
    int f_Used();
    // The tool it belongs to, or null.
    A_WireInstrument* f_Owner() const;

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActiv();
    eng::Sequence IEClik();
};

}  // namespace game
