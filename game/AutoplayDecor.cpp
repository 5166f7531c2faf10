/*
 * Walks a fixed plan through the decor level and turns each step into one move: an object to tap,
 * or a list of screen points for a finger to drag along. Next asks NextStep for the move of the
 * current step. NextStep looks the target up afresh in the live UI, panels or brush and advances
 * m_step as soon as it has a move, without knowing whether the move will take effect. That is why
 * Next steps back in the plan when the following target stays away too long. Past the end of the
 * plan, the last step repeats.
 */
#include "game/AutoplayDecor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Autoplay.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Button.h"
#include "game/core/C_UI.h"
#include "game/decor/C_ArrowPanel.h"
#include "game/decor/C_ButtonPanel.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_MG_Decor.h"
#include "game/decor/C_Panel.h"

#include <algorithm>

namespace game {

namespace {

// World units the finger moves a frame while it paints.
constexpr float kDragStep = 0.02f;

enum class Step { Tool, Choice, ArrowDown, Back, Paint, Stamp, Start };

// Back and Start use neither tool nor id, Tool and ArrowDown use only the tool, and Paint and
// Stamp work with whatever brush is out.
struct S_Step {
    Step step;
    E_Decor tool = E_Decor::disk;
    int id = 0;
};

// Rims 2; scroll, colour 5 and strokes; ornament 1 and stamps; off.
constexpr S_Step kPlan[] = {
    {Step::Tool, E_Decor::disk},
    {Step::Choice, E_Decor::disk, 2},
    {Step::Back},
    {Step::Tool, E_Decor::paint},
    {Step::ArrowDown, E_Decor::paint},
    {Step::Choice, E_Decor::paint, 5},
    {Step::Paint},
    {Step::Back},
    {Step::Tool, E_Decor::decor},
    {Step::Choice, E_Decor::decor, 1},
    {Step::Stamp},
    {Step::Back},
    {Step::Start},
};

// Searches slots 7 to 10 by action, so the plan needs no fixed slot for a button.
eng::GameObject* RowButton(E_Button action) {
    C_UI* ui = C_UI::mc_this;
    for (int slot = 7; ui && slot <= 10; ++slot) {
        C_Button* button = ui->f_GetButton(slot);
        if (button && button->e_enum == action) return &button->gameObject();
    }
    return nullptr;
}

C_Panel* Panel(E_Decor tool) {
    C_MG_Decor* decor = C_MG_Decor::mc_this;
    const size_t i = static_cast<size_t>(tool);
    return decor && i < decor->c_panel.size() ? decor->c_panel[i] : nullptr;
}

// Null also while the button is scrolled out of the panel's window, which makes the caller wait
// instead of tapping something hidden.
eng::GameObject* Choice(E_Decor tool, int id) {
    C_Panel* panel = Panel(tool);
    if (!panel) return nullptr;
    for (C_ButtonPanel* button : panel->c_buttonPanel) {
        if (!button || button->m_id != id) continue;
        // Scrolled out of sight: not yet.
        if (!panel->f_InWindow(button->transform().position().xy())) return nullptr;
        return &button->gameObject();
    }
    return nullptr;
}

// The box centre is local to the collider, hence the transform. The caller must have checked
// mc_collider for null.
eng::Vec2 ScreenOfCollider(const eng::Camera& camera, const C_Touch& touch) {
    const eng::BoxCollider& box = *touch.mc_collider;
    return camera.WorldToScreenPoint(box.transform().TransformPoint(box.center)).xy();
}

// The finger's path that takes the brush tip along rows across the car's
// paint layer (rows as fractions of its height from the top), right to left
// and back, then a moment of rest.
bool BrushPath(eng::Engine& engine, std::initializer_list<float> rows,
               std::vector<eng::Vec2>& out) {
    C_Draw* brush = C_Draw::mc_this;
    C_CarController* cars = C_CarController::mc_this;
    eng::Camera* camera = engine.graphics().MainCamera();
    if (!brush || !brush->mt_ray || !brush->mc_collider || !camera || !cars || !cars->c_usedCar ||
        !cars->c_usedCar->ms_carColorWork) {
        return false;
    }
    const eng::Bounds body = cars->c_usedCar->ms_carColorWork->bounds();
    // The tip paints but the path steers the brush's own position, so this offset is taken off
    // each tip point below.
    const eng::Vec3 offset = brush->mt_ray->position() - brush->transform().position();
    out.clear();
    out.push_back(ScreenOfCollider(*camera, *brush));
    eng::Vec2 at = brush->mt_ray->position().xy();
    auto moveTo = [&](eng::Vec2 tip) {
        // Truncated and at least 1, so a step can be a little longer than kDragStep: 0.05 units
        // gives 2 steps of 0.025.
        const int steps = std::max(1, static_cast<int>(eng::Vec2::Distance(at, tip) / kDragStep));
        for (int i = 1; i <= steps; ++i) {
            const eng::Vec2 p = eng::Vec2::Lerp(at, tip, static_cast<float>(i) / steps);
            out.push_back(camera->WorldToScreenPoint({p - offset.xy(), 0}).xy());
        }
        at = tip;
    };
    const eng::Vec2 lo = body.min().xy();
    const eng::Vec2 size = body.size().xy();
    bool leftward = true;
    for (float row : rows) {
        // Rows count from the top while world y grows upward: row 0.42 lies at 0.58 of the height.
        const float y = lo.y + size.y * (1 - row);
        const float from = leftward ? 0.85f : 0.15f;
        const float to = leftward ? 0.15f : 0.85f;
        moveTo({lo.x + size.x * from, y});
        moveTo({lo.x + size.x * to, y});
        // The next row starts on the side where this one ended, so the finger only moves straight
        // down between rows.
        leftward = !leftward;
    }
    for (int i = 0; i < 5; ++i)
        out.push_back(out.back());
    return true;
}

}  // namespace

bool AutoplayDecor::Next(eng::Engine& engine, Move& out) {
    if (!NextStep(engine, out)) {
        // Counts failed calls in a row. Stepping back repeats the move before: if colour 5 (step
        // 5) stays out of sight, step 4 taps the arrow again and scrolls further. At step 0 it
        // just keeps waiting.
        if (++m_waits >= kWaitsBeforeRetry && m_step > 0) {
            --m_step;
            m_waits = 0;
        }
        return false;
    }
    m_waits = 0;
    return true;
}

bool AutoplayDecor::NextStep(eng::Engine& engine, Move& out) {
    const S_Step& plan = kPlan[std::min<size_t>(static_cast<size_t>(m_step), std::size(kPlan) - 1)];
    // Clears the last move, because an empty drag is what marks a tap further down.
    out = {};
    switch (plan.step) {
        case Step::Tool: {
            // Indexed by the E_Decor value, so the order must match that enum.
            constexpr E_Button kTools[] = {E_Button::diski, E_Button::paint, E_Button::decor};
            out.tap = RowButton(kTools[static_cast<int>(plan.tool)]);
            break;
        }
        case Step::Choice:
            out.tap = Choice(plan.tool, plan.id);
            break;
        case Step::ArrowDown: {
            C_Panel* panel = Panel(plan.tool);
            C_ArrowPanel* arrow = panel ? panel->c_arrowPanel[1] : nullptr;
            out.tap = arrow ? &arrow->gameObject() : nullptr;
            break;
        }
        case Step::Back: {
            C_Button* back =
                C_UI::mc_this ? C_UI::mc_this->f_GetButton(C_UI::kSlotDecorBack) : nullptr;
            out.tap = back ? &back->gameObject() : nullptr;
            break;
        }
        case Step::Paint:
        case Step::Stamp: {
            C_Draw* brush = C_Draw::mc_this;
            if (!brush || !Autoplay::Ready(&brush->gameObject())) return false;
            const bool paint = plan.step == Step::Paint;
            if (!BrushPath(engine,
                           paint ? std::initializer_list<float>{0.42f, 0.52f, 0.62f}
                                 : std::initializer_list<float>{0.5f},
                           out.drag)) {
                return false;
            }
            break;
        }
        case Step::Start:
            out.tap = RowButton(E_Button::start);
            break;
    }
    // A drag had its brush checked in its own case, so only taps are tested here. A failed test
    // leaves m_step alone and the same step is tried on the next call.
    if (out.drag.empty() && !Autoplay::Ready(out.tap)) return false;
    ++m_step;
    return true;
}

}  // namespace game
