/*
 * Builds two-key and three-key curves over steps 0 to 1. The shared ac_curve is overwritten by
 * each call, so callers use the returned value.
 */
#include "game/core/C_Variable.h"

namespace game {

eng::Curve C_Variable::f_GetCurve(float _startPos, float _donePos) {
    ac_curve = eng::Curve({{0, _startPos, {}, {}}, {1, _donePos, {}, {}}});
    return ac_curve;
}

eng::Curve C_Variable::f_GetCurve(float _startPos, float _centr, float _donePos, float _timeCentr) {
    ac_curve =
        eng::Curve({{0, _startPos, {}, {}}, {_timeCentr, _centr, {}, {}}, {1, _donePos, {}, {}}});
    return ac_curve;
}

}  // namespace game
