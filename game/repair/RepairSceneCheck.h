#pragma once

#include <string_view>

namespace eng {
class Component;
}

namespace game {

class C_InstrumentController;

// Checks the repair levels' scene data: the tool groups and their buttons,
// each tool's fault sets (one per car for the garage, one per salon interior
// for the salon, set 0 for motor and underbody), that every fault can be
// found by a ray, the bar's places, the interiors and the lift's arm curves.
// Each problem is one error line starting "RepairScene: "; the game goes on
// with what is valid. Answers the count.
int CheckRepairScene(const C_InstrumentController& controller);

// A tool's or fault's own check of its parts when it is created: when _set is
// false, one such line naming the object, the field and what goes without it.
// Answers _set.
bool CheckRepairPart(bool _set, const eng::Component& _owner, std::string_view _field,
                     std::string_view _without);
// The same for a list whose count or entries do not fit: when _ok is false,
// one such line naming the object and saying what is wrong. Answers _ok.
bool CheckRepairList(bool _ok, const eng::Component& _owner, std::string_view _problem);

}  // namespace game
