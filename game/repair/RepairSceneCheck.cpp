/*
 * Walks the repair scene and logs an error for each piece of wiring that does not fit, without
 * changing it. CheckRepairScene first finds the cars and salon interiors, whose numbers say how
 * many fault sets a tool needs, then goes from tool group to tool to fault, and on to the buttons
 * and the levels. A Checker passed by reference gathers the count it returns. CheckRepairPart and
 * CheckRepairList stand apart: they log under the same prefix but add to no count, and hand their
 * condition back to the caller.
 */
#include "game/repair/RepairSceneCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "game/cars/C_CarController.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/base/C_Problem.h"
#include "game/repair/base/E_Instrument.h"
#include "game/repair/levels/C_MG_Bottom.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"

#include <string>
#include <vector>

namespace game {
namespace {

// Logging and counting happen in one call, so the count matches the lines reported through this
// object.
class Checker {
public:
    void Problem(const std::string& text) {
        eng::Log::Error("RepairScene: " + text);
        ++count_;
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// The first component of type T anywhere in the scene, shown or not.
template <class T>
T* FindInScene(eng::Engine& engine) {
    // Roots are searched in order and the first hit ends the search, so a second component of the
    // same type is not looked at.
    for (eng::GameObject* root : engine.Roots()) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

std::string Name(const eng::Component& c) {
    return "'" + c.gameObject().Path() + "'";
}

void CheckFault(const C_Problem* fault, const std::string& where, Checker& check) {
    if (!fault) {
        check.Problem(where + " is empty; the set goes on without it");
        return;
    }
    const eng::GameObject& object = fault->gameObject();
    // The tag and the collider must both be on the fault's own object; one message covers either
    // or both being absent.
    if (!object.CompareTag("Problem") || !object.GetComponent<eng::BoxCollider>()) {
        check.Problem(where + " " + Name(*fault) +
                      " needs a box collider tagged 'Problem': no tool can find it");
    }
}

// How many sets a tool of level _game needs, and what they are for.
int NeededSets(E_Game _game, int cars, int salons, std::string& what) {
    // Fills `what` with the wording for the message along with the number. With 4 cars and 3
    // interiors a garage tool needs 4 sets, a salon tool 3, and a tool of any other level 1.
    switch (_game) {
        case E_Game::garage:
            what = "one per car";
            return cars;
        case E_Game::salon:
            what = "one per salon interior";
            return salons;
        default:
            what = "set 0";
            return 1;
    }
}

void CheckTool(const C_Instrument& tool, E_Game game, int cars, int salons, Checker& check) {
    const std::string name = Name(tool);
    if (tool.e_enum != game) {
        check.Problem(name + " C_Instrument.e_enum is " +
                      std::to_string(static_cast<int>(tool.e_enum)) + " in the group of level " +
                      std::to_string(static_cast<int>(game)) + ": it shows the wrong faults");
    }
    std::string what;
    // The need follows the tool's own e_enum, not the group it was found in, so a misplaced tool
    // is measured against the level it claims.
    const int needed = NeededSets(tool.e_enum, cars, salons, what);
    // NeededSets answers 1 even for a value that is no repair level, hence the level test first.
    // When the cars or the salon are missing the need is 0, so no set count falls short and only
    // the missing controller is reported. Sets beyond the need pass.
    if (f_IsRepairLevel(tool.e_enum) && static_cast<int>(tool.s_problem.size()) < needed) {
        check.Problem(name + " C_Instrument.s_problem holds " +
                      std::to_string(tool.s_problem.size()) + " sets; it needs " + what + " (" +
                      std::to_string(needed) + ")");
    }
    for (size_t s = 0; s < tool.s_problem.size(); ++s) {
        const auto& faults = tool.s_problem[s].c_problem;
        for (size_t i = 0; i < faults.size(); ++i) {
            CheckFault(
                faults[i],
                name + " s_problem[" + std::to_string(s) + "].c_problem[" + std::to_string(i) + "]",
                check);
        }
    }
}

void CheckButtons(const C_ButtonInstrumentController& buttons, const C_InstrumentController& tools,
                  Checker& check) {
    // Only a shortage matters: spare places pass.
    if (buttons.m_posButton.size() < C_InstrumentController::kSlotCount) {
        check.Problem("C_ButtonInstrumentController.m_posButton holds " +
                      std::to_string(buttons.m_posButton.size()) + " places; the bar needs " +
                      std::to_string(C_InstrumentController::kSlotCount));
    }
    // g serves as the index of the button group, the index of the tool group and the E_Game value,
    // so the three must keep the same order.
    for (int g = 0; g < kRepairLevelCount; ++g) {
        const auto& group = buttons.s_buttonGroup[static_cast<size_t>(g)].c_buttonInstrument;
        const auto& toolGroup = tools.s_instrumentGroup[static_cast<size_t>(g)].c_instrument;
        const std::string where =
            "C_ButtonInstrumentController.s_buttonGroup[" + std::to_string(g) + "]";
        // Sizes include empty entries, so a button list with a gap still lines up with its tools
        // by index.
        if (group.size() != toolGroup.size()) {
            check.Problem(where + " holds " + std::to_string(group.size()) + " buttons for " +
                          std::to_string(toolGroup.size()) + " tools");
        }
        const int offset = f_GetInstrumentOffset(static_cast<E_Game>(g));
        for (size_t i = 0; i < group.size(); ++i) {
            const C_ButtonInstrument* button = group[i];
            const std::string at = where + ".c_buttonInstrument[" + std::to_string(i) + "]";
            if (!button) {
                check.Problem(at + " is empty: that tool has no button");
                continue;
            }
            // A level's tools have consecutive E_Instrument values starting at its offset: with an
            // offset of 6, the button at index 2 must open instrument 8. Both the instrument and
            // the level must match.
            const int expected = offset + static_cast<int>(i);
            if (static_cast<int>(button->e_enumInstrument) != expected ||
                button->e_enumGame != static_cast<E_Game>(g)) {
                check.Problem(at + " " + Name(*button) + " opens " +
                              std::string(E_InstrumentName(button->e_enumInstrument)) +
                              " of level " + std::to_string(static_cast<int>(button->e_enumGame)) +
                              "; its place needs " +
                              std::string(E_InstrumentName(static_cast<E_Instrument>(expected))) +
                              " of level " + std::to_string(g));
            }
        }
    }
}

// A missing salon is passed over here because CheckRepairScene has already reported it; a missing
// C_MG_Bottom gives no line at all.
void CheckLevels(eng::Engine& engine, Checker& check) {
    if (const C_MG_Salon* salon = FindInScene<C_MG_Salon>(engine)) {
        if (salon->mg_salon.empty()) check.Problem(Name(*salon) + " C_MG_Salon.mg_salon is empty");
        for (size_t i = 0; i < salon->mg_salon.size(); ++i) {
            if (!salon->mg_salon[i]) {
                check.Problem(Name(*salon) + " C_MG_Salon.mg_salon[" + std::to_string(i) +
                              "] is empty");
            }
        }
    }
    if (const C_MG_Bottom* bottom = FindInScene<C_MG_Bottom>(engine)) {
        if (!bottom->mt_car) check.Problem(Name(*bottom) + " C_MG_Bottom.mt_car is not set");
        // Four arms with three curves are reported; more curves than arms pass.
        if (bottom->ac_racRotate.size() < bottom->mt_rack.size()) {
            check.Problem(Name(*bottom) + " C_MG_Bottom has " +
                          std::to_string(bottom->mt_rack.size()) + " arms and " +
                          std::to_string(bottom->ac_racRotate.size()) +
                          " curves; an arm without a curve stays down");
        }
    }
}

}  // namespace

// Returns the condition it was given, so a caller can report a missing part and branch on it in
// one expression. `_without` is the consequence, put after the colon in the message.
bool CheckRepairPart(bool _set, const eng::Component& _owner, std::string_view _field,
                     std::string_view _without) {
    if (!_set) {
        eng::Log::Error("RepairScene: " + Name(_owner) + " " + std::string(_field) +
                        " is not set: " + std::string(_without));
    }
    return _set;
}

// Works like CheckRepairPart, but the caller supplies the whole sentence after the owner's name.
bool CheckRepairList(bool _ok, const eng::Component& _owner, std::string_view _problem) {
    if (!_ok) eng::Log::Error("RepairScene: " + Name(_owner) + " " + std::string(_problem));
    return _ok;
}

int CheckRepairScene(const C_InstrumentController& controller) {
    Checker check;
    eng::Engine& engine = controller.engine();
    const C_CarController* cars = FindInScene<C_CarController>(engine);
    const C_MG_Salon* salon = FindInScene<C_MG_Salon>(engine);
    // 0 stands for a missing controller as well as an empty list; it turns off the matching set
    // check in CheckTool.
    const int carCount = cars ? static_cast<int>(cars->c_car.size()) : 0;
    const int salonCount = salon ? static_cast<int>(salon->mg_salon.size()) : 0;
    if (!cars) check.Problem("no C_CarController: the garage tools' sets cannot be checked");
    if (!salon) check.Problem("no C_MG_Salon: the salon tools' sets cannot be checked");

    for (int g = 0; g < kRepairLevelCount; ++g) {
        const auto& group = controller.s_instrumentGroup[static_cast<size_t>(g)].c_instrument;
        const std::string where =
            "C_InstrumentController.s_instrumentGroup[" + std::to_string(g) + "]";
        const int count = f_GetInstrumentCount(static_cast<E_Game>(g));
        // valid counts the tools present, while group.size() also counts gaps. A group of 6
        // entries with 2 empty is compared as 6 with the level's tool names, but as 4 with the
        // slots of the bar.
        int valid = 0;
        for (size_t i = 0; i < group.size(); ++i) {
            if (!group[i]) {
                check.Problem(where + ".c_instrument[" + std::to_string(i) +
                              "] is empty; it is never drawn");
                continue;
            }
            ++valid;
            CheckTool(*group[i], static_cast<E_Game>(g), carCount, salonCount, check);
        }
        if (static_cast<int>(group.size()) > count) {
            check.Problem(where + " holds " + std::to_string(group.size()) + " tools; level " +
                          std::to_string(g) + " has " + std::to_string(count) + " tool names");
        }
        if (valid < C_InstrumentController::kSlotCount) {
            check.Problem(where + " holds " + std::to_string(valid) + " tools; the bar draws " +
                          std::to_string(C_InstrumentController::kSlotCount) +
                          ", so the level asks for only " + std::to_string(valid));
        }
    }
    // The buttons are checked against the tool groups as they stand, gaps included, and are
    // skipped altogether when their controller is absent.
    if (const C_ButtonInstrumentController* buttons =
            FindInScene<C_ButtonInstrumentController>(engine)) {
        CheckButtons(*buttons, controller, check);
    } else {
        check.Problem("no C_ButtonInstrumentController: the tool bar has no buttons");
    }
    CheckLevels(engine, check);
    return check.count();
}

}  // namespace game
