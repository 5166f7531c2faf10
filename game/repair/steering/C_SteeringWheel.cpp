/*
 * Runs a tool that first carries a wheel to its place and then, as a key, works that place.
 * m_steerring selects the stage: f_Down, f_Drag and f_Up branch on it, f_Activ clears it and
 * IEMuveTarget sets it once the glide is over. Place and picture are looked up through
 * C_MG_Salon's m_idSalon, so the level must draw its interior before this tool is used. The key's
 * progress and the fixed state live in C_SteeringWheelProblem, which this class drives through
 * f_SetTarget, f_SetSteering and f_Work.
 */
#include "game/repair/steering/C_SteeringWheel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_Sound.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_Variable.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/levels/C_MG_Salon.h"

namespace game {

namespace {
constexpr float kGlideSpeed = 2;  // 0.5 s
}  // namespace

void C_SteeringWheel::OnCreate() {
    C_Instrument::OnCreate();
    CheckRepairPart(ms_spriteRenderer, *this, "C_SteeringWheel.ms_spriteRenderer",
                    "the wheel is not seen");
    CheckRepairPart(mg_key, *this, "C_SteeringWheel.mg_key", "no key is seen");
    CheckRepairPart(mt_keyWork, *this, "C_SteeringWheel.mt_keyWork", "the key does not turn");
    const std::string name = "RepairScene: '" + gameObject().Path() + "' C_SteeringWheel.";
    if (ms_sprite.size() != s_problem.size() || c_target.size() != s_problem.size()) {
        eng::Log::Error(name + "ms_sprite (" + std::to_string(ms_sprite.size()) + "), c_target (" +
                        std::to_string(c_target.size()) + ") and s_problem (" +
                        std::to_string(s_problem.size()) + ") differ: one each per salon interior");
    }
    // The place worked here and the fault listed in the set must be the same object: c_target[2]
    // needs s_problem[2] to hold exactly that one fault. A mismatch is logged and changes nothing
    // else.
    for (size_t i = 0; i < c_target.size(); ++i) {
        const bool inSet = i < s_problem.size() && s_problem[i].c_problem.size() == 1 &&
                           s_problem[i].c_problem[0] == c_target[i];
        if (!c_target[i] || !inSet) {
            eng::Log::Error(name + "c_target[" + std::to_string(i) +
                            "] is not the only fault of s_problem[" + std::to_string(i) + "]");
        }
    }
}

int C_SteeringWheel::f_IdSalon(const char* _what, size_t _count, std::string& _reported) {
    // Without a salon level the id is -1 and fails the range test, like an id past the end: with 3
    // entries, 0 to 2 pass and 3 gives -1.
    const int id = C_MG_Salon::mc_this ? C_MG_Salon::mc_this->m_idSalon : -1;
    if (id >= 0 && id < static_cast<int>(_count)) return id;
    const std::string which = std::to_string(id);
    // f_Ray asks again on every drag of the key, so the last reported id is remembered to keep
    // repeats out of the log.
    if (_reported != which) {
        _reported = which;
        eng::Log::Error("C_SteeringWheel: f_Target: ERROR : '" + gameObject().Path() + "' has no " +
                        _what + " for salon interior " + std::to_string(id) + " (" +
                        std::to_string(_count) + ")");
    }
    return -1;
}

C_SteeringWheelProblem* C_SteeringWheel::f_Target() {
    const int id = f_IdSalon("c_target", c_target.size(), m_reportedTarget);
    return id < 0 ? nullptr : c_target[static_cast<size_t>(id)];
}

std::shared_ptr<eng::Sprite> C_SteeringWheel::f_Sprite() {
    const int id = f_IdSalon("ms_sprite", ms_sprite.size(), m_reportedSprite);
    return id < 0 ? nullptr : ms_sprite[static_cast<size_t>(id)];
}

void C_SteeringWheel::f_KeyRest() {
    if (mt_keyWork) mt_keyWork->SetLocalRotation(eng::Quat::Identity());
}

void C_SteeringWheel::f_Init() {
    C_Instrument::f_Init();
    // The turn value rises from 0 to 0.4 at half way and falls back to 0, so the key does not jump
    // when m_step wraps.
    ac_rotateKey = C_Variable::f_GetCurve(0, 0.4f, 0, 0.5f);
}

void C_SteeringWheel::f_SetNotWork() {
    if (C_SteeringWheelProblem* target = f_Target()) target->f_SetNotWork(f_Sprite());
}

void C_SteeringWheel::f_ActivProblem(bool _activ) {
    C_SteeringWheelProblem* target = f_Target();
    // A fixed place keeps its mounted wheel; the f_Init below would empty it.
    if (target && target->m_work) return;
    f_Init();
    C_Instrument::f_ActivProblem(_activ);
    if (ms_spriteRenderer) ms_spriteRenderer->sprite = f_Sprite();
}

C_Instrument* C_SteeringWheel::f_Activ(int _idInstrument) {
    f_TakeSound();
    f_KeyRest();
    // Undoes what IEMuveTarget left after an earlier mount: the key is hidden, the wheel is drawn
    // and the first stage begins again.
    if (mg_key) mg_key->SetActive(false);
    if (ms_spriteRenderer) ms_spriteRenderer->SetEnabled(true);
    m_steerring = false;
    return C_Instrument::f_Activ(_idInstrument);
}

void C_SteeringWheel::f_Down(eng::Vec2 _clik) {
    C_Instrument::f_Down(_clik);
    m_step = 0;
    f_KeyRest();
    C_SteeringWheelProblem* target = f_Target();
    if (!target) return;
    if (m_steerring) {
        // No picture is needed here, as f_SetTarget leaves the mounted wheel alone in the key
        // stage.
        target->f_SetTarget(nullptr, true, true);
    } else {
        target->f_SetTarget(ms_spriteRenderer ? ms_spriteRenderer->sprite : nullptr, true, false);
    }
}

void C_SteeringWheel::f_Drag(eng::Vec2 _pos) {
    C_Instrument::f_Drag(_pos);
    if (m_steerring) f_Ray();
}

void C_SteeringWheel::f_Up() {
    if (!m_steerring && f_Ray()) {
        // Returns before the let-go below, which would remove the ghost and switch off the place's
        // collider while the wheel is still gliding.
        StartSequence(IEMuveTarget(), "IEMuveTarget");
        return;
    }
    f_WorkSound(false, C_Sound::kOtherKey0);
    f_KeyRest();
    if (C_SteeringWheelProblem* target = f_Target())
        target->f_SetTarget(nullptr, false, m_steerring);
    C_Instrument::f_Up();
}

bool C_SteeringWheel::f_Ray() {
    C_SteeringWheelProblem* target = f_Target();
    if (!target || f_RayProblem<C_SteeringWheelProblem>() != target) {
        f_WorkSound(false, C_Sound::kOtherKey0);
        return false;
    }
    f_Help(false);
    // On the frame that fixes the place, f_Work has switched its collider off, so the next f_Ray
    // misses and ends the sound. A wheel still being carried also stops here, with nothing to
    // turn.
    if (target->f_Work() || !m_steerring) return true;
    f_WorkSound(true, C_Sound::kOtherKey0);
    m_step += eng::Time::deltaTime();
    // The remainder is kept so the wiggle stays even, one a second: 1.02 becomes 0.02.
    if (m_step > 1) m_step -= 1;
    if (mt_keyWork) mt_keyWork->SetLocalRotation(f_Turn(ac_rotateKey.Evaluate(m_step)));
    return true;
}

eng::Sequence C_SteeringWheel::IEMuveTarget() {
    // The finger has let go of the wheel; it goes on by itself.
    WithThis<C_TouchController>([&](C_TouchController& touch) { touch.f_DoneTouch(); });
    C_SteeringWheelProblem* target = f_Target();
    const eng::Vec2 from = mt_trans->position().xy();
    // Without a place both curves start and end at the wheel's own position, so it stays put.
    const eng::Vec2 to = target ? target->transform().position().xy() : from;
    const eng::Curve x = C_Variable::f_GetCurve(from.x, to.x);
    const eng::Curve y = C_Variable::f_GetCurve(from.y, to.y);
    eng::SequenceHandle glide =
        f_AnimOffCollider(*this, "IEMuveTarget", kGlideSpeed, [this, x, y](float step) {
            mt_trans->SetPosition({x.Evaluate(step), y.Evaluate(step), mt_trans->position().z});
        });
    co_await glide;
    f_TakeSound();
    m_steerring = true;
    // Only the drawing is switched off; the sprite stays set, and the next line hands it to the
    // place.
    if (ms_spriteRenderer) ms_spriteRenderer->SetEnabled(false);
    if (target) target->f_SetSteering(ms_spriteRenderer ? ms_spriteRenderer->sprite : nullptr);
    // Scaled to nothing before the key is shown, so it does not flash up at full size ahead of
    // IEActiv.
    mt_trans->SetLocalScale({0, 0, 1});
    if (mg_key) mg_key->SetActive(true);
    StartSequence(IEActiv(), "IEActiv");
}

eng::Sequence C_SteeringWheel::IEDiactiv() {
    // This function is no coroutine itself, so the stop happens at the call, before the base
    // sequence runs. A glide left running would mount the wheel and bring out the key while the
    // tool is being put away.
    StopSequences("IEMuveTarget");
    return C_Instrument::IEDiactiv();
}

}  // namespace game
