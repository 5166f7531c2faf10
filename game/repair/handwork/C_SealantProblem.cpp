/*
 * Fills a crack a little with each f_Work call and fades it out once it is full. m_fill holds the
 * progress, and the filling's alpha is set from it. When it passes 1, m_work closes the crack to
 * further work and to f_ActivProblem, and IEWork takes over both sprites until it hides the
 * object.
 */
#include "game/repair/handwork/C_SealantProblem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Particle.h"
#include "game/repair/RepairSceneCheck.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kFillSpeed = 0.3f;  // about 3.3 s
constexpr float kFadeSpeed = 0.5f;  // 2 s
}  // namespace

void C_SealantProblem::OnCreate() {
    C_Problem::OnCreate();
    if (!mc_collider) mc_collider = gameObject().GetComponent<eng::BoxCollider>();
    CheckRepairPart(mc_collider, *this, "C_SealantProblem.mc_collider", "the gun never finds it");
    CheckRepairPart(ms_sealantPiece, *this, "C_SealantProblem.ms_sealantPiece",
                    "no filling is seen");
    CheckRepairPart(ms_spriteRenderer, *this, "C_SealantProblem.ms_spriteRenderer",
                    "the crack does not fade");
}

void C_SealantProblem::f_SetAlpha(eng::SpriteRenderer* _renderer, float _alpha) {
    if (_renderer) _renderer->color = {1, 1, 1, _alpha};
}

void C_SealantProblem::f_Init() {
    C_Problem::f_Init();
    m_fill = 0;
    f_SetAlpha(ms_spriteRenderer, 1);
    f_SetAlpha(ms_sealantPiece, 0);
}

void C_SealantProblem::f_ActivProblem(bool _activ) {
    // Hiding the other cracks must not cut short the fade of a fixed one, which hides itself at
    // the end of IEWork.
    if (m_work) return;
    if (mc_collider) mc_collider->SetEnabled(_activ);
    gameObject().SetActive(_activ);
}

bool C_SealantProblem::f_Work() {
    if (m_work) return false;
    const float a = m_fill + kFillSpeed * eng::Time::deltaTime();
    // With m_fill at 0.99 and a frame of 0.05 s, a is 1.005 and the crack is done. Progress below
    // that is kept when the gun leaves, so filling resumes where it stopped.
    if (a > 1) {
        m_fill = 1;
        m_work = true;
        if (mc_collider) mc_collider->SetEnabled(false);
        if (C_Particle::mc_this) C_Particle::mc_this->f_SetParticle(transform().position().xy());
        f_SetAlpha(ms_sealantPiece, 1);
        StartSequence(IEWork(), "IEWork");
        return true;
    }
    m_fill = a;
    f_SetAlpha(ms_sealantPiece, a);
    return false;
}

eng::Sequence C_SealantProblem::IEWork() {
    float step = 1;
    while (step > 0) {
        step -= kFadeSpeed * eng::Time::deltaTime();
        // The last step usually lands below zero, so the alpha is held at 0.
        f_SetAlpha(ms_spriteRenderer, std::max(step, 0.0f));
        f_SetAlpha(ms_sealantPiece, std::max(step, 0.0f));
        co_await eng::WaitFrame{};
    }
    gameObject().SetActive(false);
}

}  // namespace game
