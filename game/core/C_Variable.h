#pragma once

#include "engine/core/Curve.h"

namespace game {

// Builds the small easing curves that the timed animations evaluate. Keys get
// smooth automatic tangents; outside its keys a curve holds the end values.
class C_Variable {
public:
    // Keys (0, _startPos) and (1, _donePos).
    static eng::Curve f_GetCurve(float _startPos, float _donePos);
    // Keys (0, _startPos), (_timeCentr, _centr) and (1, _donePos).
    static eng::Curve f_GetCurve(float _startPos, float _centr, float _donePos, float _timeCentr);

    // The curve built last.
    inline static eng::Curve ac_curve;
};

}  // namespace game
