/*
 * Inspects a loaded scene and reports setup mistakes through one SceneChecker, whose count becomes
 * the result. The manager's own data comes first: its levels, its parts and, when c_ui is set, the
 * button slots. One walk over the object tree then tests the tagged colliders and gathers the
 * camera flag and two component counts, which are judged after the walk. A problem does not stop
 * the later checks, so one run lists them together.
 */
#include "game/core/GameSceneCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "game/core/A_Level.h"
#include "game/core/C_Button.h"
#include "game/core/C_Fader.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_MG_Start.h"
#include "game/core/C_Touch.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/core/SceneChecker.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// Walks depth first with its own stack, so a deep tree does not deepen the call stack. An object
// is visited before its children, and the child pushed last comes out first, so callers must not
// rely on sibling order.
void ForEachObject(eng::Engine& engine, const std::function<void(eng::GameObject&)>& visit) {
    std::vector<eng::GameObject*> stack = engine.Roots();
    while (!stack.empty()) {
        eng::GameObject* object = stack.back();
        stack.pop_back();
        visit(*object);
        for (eng::Transform* child : object->transform().children()) {
            stack.push_back(&child->gameObject());
        }
    }
}

void CheckLevels(const C_GameMananger& manager, SceneChecker& check) {
    const auto& levels = manager.a_levels;
    // A wrong count does not end the check; the entries that exist are still examined.
    if (levels.size() != C_GameMananger::kLevelCount) {
        check.Problem("C_GameMananger.a_levels holds " + std::to_string(levels.size()) +
                      " levels; the game has " + std::to_string(C_GameMananger::kLevelCount));
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        // Empty entries are sorted out first, so two of them do not count as a repeated level. A
        // repeated level is reported at each of its places: A, B, A gives a line for 0 and one for
        // 2.
        if (!levels[i]) {
            check.Problem("C_GameMananger.a_levels[" + std::to_string(i) + "] is empty");
        } else if (std::count(levels.begin(), levels.end(), levels[i]) > 1) {
            check.Problem("C_GameMananger.a_levels[" + std::to_string(i) + "] is listed twice");
        }
    }
    constexpr size_t menu = C_GameMananger::kLevelMenu;
    // An empty menu entry was already reported by the loop, so only a level of another type is
    // reported here.
    if (menu < levels.size() && levels[menu] && !dynamic_cast<C_MG_Start*>(levels[menu])) {
        check.Problem("C_GameMananger.a_levels[0] must be the menu level C_MG_Start");
    }
}

void CheckParts(const C_GameMananger& manager, SceneChecker& check) {
    // Held as const void* so that one loop can test pointers of unrelated types.
    const std::pair<const char*, const void*> parts[] = {
        {"c_ui", manager.c_ui},
        {"c_carController", manager.c_carController},
        {"c_particle", manager.c_particle},
        {"c_help", manager.c_help},
        {"c_sound", manager.c_sound},
    };
    for (const auto& [name, part] : parts) {
        if (!part) check.Problem(std::string("C_GameMananger.") + name + " is not set");
    }
}

// The action each slot's button must carry; slots 7..10 hold the decor
// level's four buttons in any order.
std::optional<std::vector<E_Button>> SlotActions(size_t slot) {
    using E = E_Button;
    // An empty answer means that the slot has no required action, as for slot 2 and those from 12
    // up. Slots 6 and 11 both go back to the garage.
    switch (slot) {
        case 0:
            return std::vector{E::quit};
        case 1:
            return std::vector{E::rate};
        case 3:
            return std::vector{E::arrowChoiseLeft};
        case 4:
            return std::vector{E::arrowChoiseRight};
        case 5:
            return std::vector{E::backMeny};
        case 6:
        case 11:
            return std::vector{E::backGarage};
        case 7:
        case 8:
        case 9:
        case 10:
            return std::vector{E::diski, E::paint, E::decor, E::start};
        default:
            return std::nullopt;
    }
}

void CheckButtons(const C_UI& ui, SceneChecker& check) {
    if (!ui.mt_leftAnchor) check.Problem("C_UI.mt_leftAnchor is not set");
    if (!ui.mt_rightAnchor) check.Problem("C_UI.mt_rightAnchor is not set");
    if (ui.c_button.size() < 12) {
        check.Problem("C_UI.c_button has " + std::to_string(ui.c_button.size()) +
                      " slots; the game uses 12");
    }
    // The actions already met in slots 7 to 10. With four slots and four allowed actions, a full
    // row without repeats holds each action once.
    std::vector<E_Button> decor;
    // Runs over the slots that exist; absent ones are covered by the size message above.
    for (size_t slot = 0; slot < ui.c_button.size(); ++slot) {
        const C_Button* button = ui.c_button[slot];
        auto actions = SlotActions(slot);
        std::string where = "C_UI.c_button[" + std::to_string(slot) + "]";
        if (!button) {
            if (actions) check.Problem(where + " is empty");
            continue;
        }
        // A slot without a required action may hold a button with any action.
        if (!actions) continue;
        // The first allowed action stands for the group in the message: a quit button in slot 8 is
        // told that the slot needs 'diski' or another decor button.
        if (std::find(actions->begin(), actions->end(), button->e_enum) == actions->end()) {
            check.Problem(where + " carries '" + std::string(E_ButtonName(button->e_enum)) +
                          "'; this slot needs '" + std::string(E_ButtonName(actions->front())) +
                          "'" + (actions->size() > 1 ? " or another decor button" : ""));
        } else if (slot >= 7 && slot <= 10) {
            // A repeat is reported at the later slot, and only for actions that are allowed in the
            // row.
            if (std::find(decor.begin(), decor.end(), button->e_enum) != decor.end()) {
                check.Problem(where + " repeats '" + std::string(E_ButtonName(button->e_enum)) +
                              "'");
            }
            decor.push_back(button->e_enum);
        }
    }
}

}  // namespace

int CheckGameScene(const C_GameMananger& manager) {
    SceneChecker check("GameScene: ");
    eng::Engine& engine = manager.engine();
    CheckLevels(manager, check);
    CheckParts(manager, check);
    if (manager.c_ui) CheckButtons(*manager.c_ui, check);

    int touchControllers = 0, faders = 0;
    bool camera = false;
    ForEachObject(engine, [&](eng::GameObject& object) {
        if (object.CompareTag("MainCamera")) camera = true;
        // Counts components rather than objects, so two controllers on one object are noticed as
        // well.
        touchControllers += static_cast<int>(object.GetComponents<C_TouchController>().size());
        faders += static_cast<int>(object.GetComponents<C_Fader>().size());
        // These returns leave only the lambda and the walk goes on. Whatever must be counted on
        // every object has to stand above them.
        if (!object.CompareTag("Player") && !object.CompareTag("Input")) return;
        if (object.GetComponents<eng::BoxCollider>().empty()) return;
        if (!object.GetComponent<C_Touch>()) {
            check.Problem("'" + object.Path() + "' has a collider tagged '" + object.tag() +
                          "' but no touch object (C_Touch)");
        }
    });
    // Known only after the whole tree has been seen.
    if (!camera) check.Problem("no camera tagged MainCamera");
    if (touchControllers != 1) {
        check.Problem("the scene needs one C_TouchController; it has " +
                      std::to_string(touchControllers));
    }
    if (faders != 1) {
        check.Problem("the scene needs one C_Fader; it has " + std::to_string(faders));
    }
    return check.count();
}

}  // namespace game
