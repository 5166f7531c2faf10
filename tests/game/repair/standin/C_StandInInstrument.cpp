#include "game/repair/standin/C_StandInInstrument.h"

#include "game/repair/standin/C_StandInProblem.h"

namespace game {

void C_StandInInstrument::f_Drag(eng::Vec2 _pos) {
    C_Instrument::f_Drag(_pos);
    f_Ray();
}

bool C_StandInInstrument::f_Ray() {
    C_StandInProblem* problem = f_RayProblem<C_StandInProblem>();
    if (!problem) return false;
    f_Help(false);
    problem->f_Work();
    return true;
}

}  // namespace game
