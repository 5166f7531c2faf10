#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// The car resting on the lift: every 10 s it floats to a new random height
// and its hood swells or shrinks a little, for as long as it is shown.
class C_LiftCar : public eng::Behaviour {
public:
    eng::Transform* mt_car = nullptr;
    eng::Transform* mt_capot = nullptr;
    eng::Curve ac_muveCar;     // the car's height over the drift
    eng::Curve ac_scaleCapot;  // the hood's scale over the drift
    float m_time = 1;          // in the drift, 0 to 1; the first drift is drawn on the first frame

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_car", &C_LiftCar::mt_car).Add("mt_capot", &C_LiftCar::mt_capot);
    }

    // A new drift from where the car and hood stand now.
    void f_Reloaded();

protected:
    void Update() override;
};

}  // namespace game
