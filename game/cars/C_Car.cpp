#include "game/cars/C_Car.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"

namespace game {

void C_Car::f_Init() {
    gameObject().SetActive(false);
}

C_Car* C_Car::f_ActivCarChoise(bool _choise, bool /*_remont*/) {
    mt_trans->SetLocalScale({0, 0, 1});
    gameObject().SetActive(true);
    StartSequence(IEActiv(_choise), "IEActiv");
    return this;
}

eng::Sequence C_Car::IEActiv(bool _choise) {
    f_OffOnCollider(false);
    eng::Curve scale = C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f);
    eng::SequenceHandle popIn = StartSequence(IEStep(3,
                                                     [this, scale](float step) {
                                                         float s = scale.Evaluate(step);
                                                         mt_trans->SetLocalScale({s, s, 1});
                                                     }),
                                              "IEActiv");
    co_await popIn;
    f_OffOnCollider(_choise);
}

void C_Car::f_Down(eng::Vec2 /*_clik*/) {
    StartSequence(IEChoiseCar(), "IEChoiseCar");
}

eng::Sequence C_Car::IEChoiseCar() {
    if (C_UI::mc_this) C_UI::mc_this->m_clik = false;
    f_OffOnCollider(false);
    if (C_Sound::mc_this) C_Sound::mc_this->f_Clik(3);
    // The jiggle's length: 1/3 s and 1/4 s.
    co_await eng::WaitSeconds{1.0f / 3 + 1.0f / 4};
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->f_GetOpenCar() && C_GameMananger::mc_this) {
        C_GameMananger::mc_this->f_ChoiseLevel(1);
    }
    if (C_UI::mc_this) C_UI::mc_this->m_clik = true;
    f_OffOnCollider(true);
}

}  // namespace game
