#include "game/road/C_PreborWork.h"

#include "engine/core/GameObject.h"
#include "game/road/IEPop.h"

namespace game {

void C_PreborWork::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
}

void C_PreborWork::f_Init() {
    gameObject().SetActive(false);
}

void C_PreborWork::f_Activ(bool _activ) {
    if (!_activ && !gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    // One animation at a time: the last request decides the end state.
    StopSequences("IEActiv");
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_PreborWork::IEActiv(bool _activ) {
    eng::SequenceHandle pop = StartSequence(IEPop(mt_trans, _activ), "IEActiv");
    co_await pop;
    gameObject().SetActive(_activ);
}

}  // namespace game
