/*
 * Steps a tyre through its sprites and swaps it with the car's own wheel. f_ActivProblem(true)
 * shows sprite 0 and hides the car's wheel, remembered in m_hiddenWheel; each f_SetWork moves one
 * sprite on, and the last calls f_Init, which hides the tyre and gives the wheel back.
 */
#include "game/repair/surface/C_Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Particle.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"

namespace game {

namespace {
constexpr size_t kTyreSprites = 4;
}

void C_Wheel::OnCreate() {
    C_Problem::OnCreate();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    const std::string name = "RepairScene: '" + gameObject().Path() + "' ";
    if (ms_wheelSprite.size() < kTyreSprites) {
        eng::Log::Error(name + "C_Wheel.ms_wheelSprite holds " +
                        std::to_string(ms_wheelSprite.size()) + " tyre sprites; a tyre needs " +
                        std::to_string(kTyreSprites) + " (flat to full)");
    }
    for (size_t i = 0; i < ms_wheelSprite.size(); ++i) {
        if (!ms_wheelSprite[i]) {
            eng::Log::Error(name + "C_Wheel.ms_wheelSprite[" + std::to_string(i) + "] is empty");
        }
    }
    CheckRepairPart(ms_spriteRenderer, *this, "C_Wheel.ms_spriteRenderer", "the tyre is not seen");
    CheckRepairPart(mc_collider, *this, "C_Wheel.mc_collider", "the pump cannot find the wheel");
}

// An index past the end or an empty entry keeps the picture already shown.
void C_Wheel::f_SetSprite(size_t _id) {
    if (ms_spriteRenderer && _id < ms_wheelSprite.size() && ms_wheelSprite[_id]) {
        ms_spriteRenderer->sprite = ms_wheelSprite[_id];
    }
}

void C_Wheel::f_Init() {
    // A wheel counts as sound unless the pump makes it flat.
    m_work = true;
    if (!ms_wheelSprite.empty()) f_SetSprite(ms_wheelSprite.size() - 1);
    if (mc_collider) mc_collider->SetEnabled(false);
    gameObject().SetActive(false);
    if (m_hiddenWheel) {
        m_hiddenWheel->SetActive(true);
        // Cleared so that the next flat tyre looks its wheel up afresh in the car shown then.
        m_hiddenWheel = nullptr;
    }
}

void C_Wheel::f_HideCarWheel() {
    // A wheel already hidden stays the remembered one, so repeated activation is harmless; an
    // empty path means there is none to hide.
    if (m_hiddenWheel || m_carWheel.empty()) return;
    C_CarController* cars = C_CarController::mc_this;
    C_Car* car = cars ? cars->c_usedCar : nullptr;
    eng::Transform* wheel = car ? car->transform().Find(m_carWheel) : nullptr;
    if (!wheel) {
        // Logged once per tyre, however often it is made flat.
        if (!m_reportedNoWheel) {
            m_reportedNoWheel = true;
            eng::Log::Error("C_Wheel: f_ActivProblem: ERROR : the shown car has no wheel '" +
                            m_carWheel + "' for '" + gameObject().Path() +
                            "'; the flat tyre is drawn over it");
        }
        return;
    }
    m_hiddenWheel = &wheel->gameObject();
    m_hiddenWheel->SetActive(false);
}

void C_Wheel::f_ActivProblem(bool _activ) {
    if (mc_collider) mc_collider->SetEnabled(_activ);
    // Switching off leaves sprite, count and the hidden car wheel alone, so a half-pumped tyre
    // stays in view.
    if (!_activ) return;
    m_work = false;
    m_count = 0;
    f_SetSprite(0);
    gameObject().SetActive(true);
    f_HideCarWheel();
}

bool C_Wheel::f_Work() {
    return true;
}

C_Wheel* C_Wheel::f_StartWork() {
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(transform().position().xy()); });
    return this;
}

bool C_Wheel::f_SetWork() {
    ++m_count;
    const size_t count = static_cast<size_t>(m_count);
    if (count < ms_wheelSprite.size()) f_SetSprite(count);
    // The last sprite is the full tyre: with four, three strokes.
    if (count + 1 >= ms_wheelSprite.size()) {
        // Swaps the car's wheel back in at once, while the pump's handle has still to rise.
        f_Init();
        return true;
    }
    return false;
}

}  // namespace game
