/*
 * Compares the decor level's wiring with the data its buttons choose from and logs what does not
 * fit, changing nothing in the scene. CheckDecorScene takes the brush first, then the panel list,
 * then the ornaments, and hands each panel that is present to CheckPanel with its index.
 * ChoiceCount and ChoiceSource turn a panel's tool into the size and the name of the list its
 * buttons index. One SceneChecker goes by reference through all the steps, so the count at the end
 * covers the whole run.
 */
#include "game/decor/DecorSceneCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_CarController.h"
#include "game/core/SceneChecker.h"
#include "game/decor/C_ArrowPanel.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/decor/C_Panel.h"
#include "game/decor/E_Decor.h"

#include <set>
#include <string>

namespace game {
namespace {

// How many choices a tool offers, or -1 when it cannot be known here.
int ChoiceCount(const C_MG_Decor& decor, E_Decor tool) {
    // -1 and 0 mean different things to CheckPanel: -1 switches the m_id range check off, while 0
    // is a known, empty list that puts every m_id out of range. Rims need a live C_CarController
    // and colours need c_draw; the ornaments sit in decor itself, so their count is known at once.
    switch (tool) {
        case E_Decor::disk:
            return C_CarController::mc_this
                       ? static_cast<int>(C_CarController::mc_this->ms_disk.size())
                       : -1;
        case E_Decor::paint:
            return decor.c_draw ? static_cast<int>(decor.c_draw->mc_color.size()) : -1;
        case E_Decor::decor:
            return static_cast<int>(decor.mt_decor.size());
    }
    return -1;
}

// Names, for the out-of-range message, the list that ChoiceCount measures for the same tool; a
// change to one switch needs the same change in the other.
const char* ChoiceSource(E_Decor tool) {
    switch (tool) {
        case E_Decor::disk:
            return "rim sprites (C_CarController.ms_disk)";
        case E_Decor::paint:
            return "palette colours (C_Draw.mc_color)";
        case E_Decor::decor:
            return "ornaments (C_MG_Decor.mt_decor)";
    }
    return "choices";
}

void CheckPanel(const C_MG_Decor& decor, const C_Panel& panel, size_t index, SceneChecker& check) {
    const std::string where = "'" + panel.gameObject().Path() + "' C_Panel";
    // A panel's slot in c_panel is its tool's number, so a decor panel (2) in c_panel[1] is
    // reported. The button checks below still go by the panel's own e_enum, not by the slot.
    if (static_cast<size_t>(panel.e_enum) != index) {
        check.Problem(where + ".e_enum is " + std::string(E_DecorName(panel.e_enum)) +
                      " but it sits in c_panel[" + std::to_string(index) + "]");
    }
    check.Set(where + ".mt_muve", panel.mt_muve);
    check.Set(where + ".mt_choise", panel.mt_choise);
    check.Set(where + ".ms_panel", panel.ms_panel);
    check.Set(where + ".mt_maska", panel.mt_maska);
    check.Set(where + ".c_arrowPanel[0]", panel.c_arrowPanel[0]);
    check.Set(where + ".c_arrowPanel[1]", panel.c_arrowPanel[1]);
    // A missing ms_panel does not end the check above, so the pointer is tested again before
    // drawMode is read.
    if (panel.ms_panel && panel.ms_panel->drawMode != eng::SpriteDrawMode::Sliced) {
        check.Problem(where + ".ms_panel is not sliced: the background cannot grow open");
    }
    if (panel.m_sizePanel.x <= 0 || panel.m_sizePanel.y <= 0) {
        check.Problem(where + ".m_sizePanel needs two heights above 0");
    }
    if (panel.m_scrollPos.empty()) {
        check.Problem(where + ".m_scrollPos is empty: the arrows do not scroll");
    }
    if (panel.c_buttonPanel.empty()) check.Problem(where + ".c_buttonPanel is empty");
    const int choices = ChoiceCount(decor, panel.e_enum);
    std::set<int> seen;
    for (size_t i = 0; i < panel.c_buttonPanel.size(); ++i) {
        const C_ButtonPanel* button = panel.c_buttonPanel[i];
        const std::string at = where + ".c_buttonPanel[" + std::to_string(i) + "]";
        if (!button) {
            check.Problem(at + " is empty");
            continue;
        }
        if (button->c_panel != &panel) check.Problem(at + " belongs to another panel");
        // Valid ids run from 0 to choices - 1: with 5 ornaments, 0 to 4 pass and 5 is reported.
        if (choices >= 0 && (button->m_id < 0 || button->m_id >= choices)) {
            check.Problem(at + ".m_id = " + std::to_string(button->m_id) + " but there are " +
                          std::to_string(choices) + " " + ChoiceSource(panel.e_enum) +
                          "; pressing it changes nothing");
        }
        // insert answers false for an id already seen on this panel, so three buttons sharing one
        // id give two lines. Empty entries were skipped above and do not take part.
        if (!seen.insert(button->m_id).second) {
            check.Problem(at + ".m_id = " + std::to_string(button->m_id) +
                          " is offered twice; the marker goes to the first");
        }
    }
}

void CheckBrush(const C_Draw& draw, SceneChecker& check) {
    const std::string where = "'" + draw.gameObject().Path() + "' C_Draw";
    check.Set(where + ".mt_ray", draw.mt_ray);
    check.Set(where + ".ms_spriteRenderer", draw.ms_spriteRenderer);
    check.Set(where + ".mp_particleColor", draw.mp_particleColor);
    check.Set(where + ".mp_particleDecor", draw.mp_particleDecor);
    check.Set(where + ".mc_collider", draw.mc_collider);
    if (draw.mc_color.empty()) check.Problem(where + ".mc_color is empty: the brush has no colour");
    if (draw.m_diametr <= 0) {
        check.Problem(where + ".m_diametr = " + std::to_string(draw.m_diametr) +
                      " is not a stroke width");
    }
}

}  // namespace

int CheckDecorScene(const C_MG_Decor& decor) {
    SceneChecker check("DecorScene: ");
    if (decor.c_draw) {
        CheckBrush(*decor.c_draw, check);
    } else {
        check.Problem("C_MG_Decor.c_draw is not set: no painting");
    }
    // A wrong panel count is reported once and does not stop the loop below, which visits the
    // panels there are.
    if (decor.c_panel.size() != kDecorCount) {
        check.Problem("C_MG_Decor.c_panel holds " + std::to_string(decor.c_panel.size()) +
                      " panels; there are " + std::to_string(kDecorCount) + " decor tools");
    }
    for (size_t i = 0; i < decor.c_panel.size(); ++i) {
        if (!decor.c_panel[i]) {
            check.Problem("C_MG_Decor.c_panel[" + std::to_string(i) + "] is empty");
            // The index still moves on past an empty entry, so later panels are compared with
            // their own slots.
            continue;
        }
        CheckPanel(decor, *decor.c_panel[i], i, check);
    }
    for (size_t i = 0; i < decor.mt_decor.size(); ++i) {
        check.Set("C_MG_Decor.mt_decor[" + std::to_string(i) + "]", decor.mt_decor[i].get());
    }
    return check.count();
}

}  // namespace game
