/*
 * Picks the scale curve for popping in or shrinking and lets IEStep's sequence play it onto the
 * transform.
 */
#include "game/road/IEPop.h"

#include "engine/core/Transform.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"

namespace game {

eng::Sequence IEPop(eng::Transform* _trans, bool _activ) {
    eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.2f, 1, 0.7f) : C_Variable::f_GetCurve(1, 0);
    // Captured by value, because the sequence runs on after this function has returned.
    return IEStep(3, [_trans, curve](float step) {
        float s = curve.Evaluate(step);
        if (_trans) _trans->SetLocalScale({s, s, 1});
    });
}

}  // namespace game
