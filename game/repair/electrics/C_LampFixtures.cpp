/*
 * Plays the old and the new bulb with one object, told apart by m_picture. C_Fixtures calls
 * f_ActivLamp for the old bulb; its tap runs IEDropLamp, which frees the wires. Once they are
 * joined f_ActivWorkLamp brings the object back as the new bulb, and f_Up then either seats it
 * through IEUsed or sends it home. Sequences hold the collider off while the bulb moves, and
 * f_Init puts everything back from any stage.
 */
#include "game/repair/electrics/C_LampFixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/C_Help.h"
#include "game/core/C_Particle.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/WithThis.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/base/ToolMotion.h"
#include "game/repair/electrics/C_Fixtures.h"

namespace game {

void C_LampFixtures::Fields(eng::FieldSet<C_LampFixtures>& f) {
    C_Touch::Fields(f);
    f.Add("c_fixtures", &C_LampFixtures::c_fixtures)
        .Add("ms_spriteRenderer", &C_LampFixtures::ms_spriteRenderer)
        .Add("ms_sprite", &C_LampFixtures::ms_sprite);
}

namespace {
constexpr float kDropDepth = 2;         // the old bulb falls this far out of sight
constexpr float kOldHelpRadius = 0.4f;  // the help ring round the old bulb
constexpr float kNewHelpRadius = 0.3f;  // round the new bulb and the socket
constexpr float kWaitScale = 0.3f;      // the new bulb waits at a third of its size
constexpr float kLitSeconds = 1;        // lit in the socket before the fade back

void LampSound() {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherLampWork, true); });
}
void Help(eng::Vec2 _at, float _radius) {
    WithThis<C_Help>([&](C_Help& help) { help.f_SetHelp(_at, _radius); });
}
void HelpOff() {
    WithThis<C_Help>([&](C_Help& help) { help.f_SetDiactiv(); });
}
}  // namespace

void C_LampFixtures::OnCreate() {
    C_Touch::OnCreate();
    // Taken before anything moves the bulb; f_Init, the socket help and the final snap all aim at
    // it.
    m_starPos = mt_trans->localPosition();
    CheckRepairPart(c_fixtures, *this, "C_LampFixtures.c_fixtures",
                    "the bulb tells no tool and the close-up never ends");
    CheckRepairPart(ms_spriteRenderer && ms_sprite[kOld] && ms_sprite[kNew] && ms_sprite[kLit],
                    *this, "C_LampFixtures.ms_spriteRenderer/ms_sprite",
                    "the old, new and lit bulbs are not all seen");
}

void C_LampFixtures::f_SetSprite(int _id) {
    // Kept even without a renderer, since f_IsNew decides from it how taps and drags are handled.
    m_picture = _id;
    if (ms_spriteRenderer) ms_spriteRenderer->sprite = ms_sprite[static_cast<size_t>(_id)];
}

eng::Vec2 C_LampFixtures::f_SocketPos() const {
    // The bulb may be away from the socket, so its own position will not do. m_starPos is in the
    // parent's space; without a parent it is already a world place.
    const eng::Transform* parent = mt_trans->parent();
    return (parent ? parent->TransformPoint(m_starPos) : m_starPos).xy();
}

void C_LampFixtures::f_Init() {
    // A drop or snap still running would go on moving the bulb after the reset.
    StopAllSequences();
    mt_trans->SetLocalPosition(m_starPos);
    f_SetSprite(kOld);
    mt_trans->SetLocalScale({1, 1, 1});
    gameObject().SetActive(true);
    f_OffOnCollider(false);
}

void C_LampFixtures::f_ActivLamp() {
    f_OffOnCollider(true);
    Help(mt_trans->position().xy(), kOldHelpRadius);
}

void C_LampFixtures::f_Down(eng::Vec2 /*_clik*/) {
    HelpOff();
    LampSound();
    // The new bulb keeps its collider on for the drag, and the help moves from the bulb to its
    // target.
    if (f_IsNew()) {
        Help(f_SocketPos(), kNewHelpRadius);
        return;
    }
    // Off at once, so a second tap cannot start another drop.
    f_OffOnCollider(false);
    StartSequence(IEDropLamp(), "IEDropLamp");
}

eng::Sequence C_LampFixtures::IEDropLamp() {
    const float from = mt_trans->localPosition().y;
    eng::SequenceHandle drop = f_AnimOffCollider(
        *this, "IEDropLamp", 3,
        [this, fall = C_Variable::f_GetCurve(from, from - kDropDepth)](float step) {
            // Only y follows the curve; a bulb at y 1 ends at -1 with x and z as they were.
            const eng::Vec3 at = mt_trans->localPosition();
            mt_trans->SetLocalPosition({at.x, fall.Evaluate(step), at.z});
        });
    co_await drop;
    // The wires are freed first, because hiding the object is the last act of a sequence this same
    // object runs.
    if (c_fixtures) c_fixtures->f_LampaDrop();
    gameObject().SetActive(false);
}

void C_LampFixtures::f_Drag(eng::Vec2 _pos) {
    if (!f_IsNew()) return;
    // The finger gives x and y alone; the bulb keeps its own depth.
    mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
}

void C_LampFixtures::f_Up() {
    if (!f_IsNew()) return;
    HelpOff();
    f_Ray();
}

void C_LampFixtures::f_Ray() {
    if (f_DropBox()) {
        StartSequence(IEUsed(), "IEUsed");
    } else {
        f_FlyHome();
    }
}

eng::Sequence C_LampFixtures::IEUsed() {
    // Grows from the present size, 0.3 for a waiting bulb, to the full 1 while it moves.
    const eng::Curve scale = C_Variable::f_GetCurve(mt_trans->localScale().x, 1);
    eng::SequenceHandle snap = f_AnimOffCollider(
        *this, "IEUsed", 3,
        [this, move = f_MuveLocalStep(mt_trans, m_starPos.xy()), scale](float step) {
            move(step);
            const float s = scale.Evaluate(step);
            mt_trans->SetLocalScale({s, s, 1});
        });
    co_await snap;
    LampSound();
    f_SetSprite(kLit);
    WithThis<C_Particle>(
        [&](C_Particle& particle) { particle.f_SetParticle(mt_trans->position().xy()); });
    // Holds the lit bulb in view before f_DoneWork starts the fade.
    co_await eng::WaitSeconds{kLitSeconds};
    if (c_fixtures) c_fixtures->f_DoneWork();
}

void C_LampFixtures::f_ActivWorkLamp() {
    // A leftover sequence could move or hide the bulb while it is set up as the new one.
    StopAllSequences();
    f_SetSprite(kNew);
    // Size and place are set before the object is shown, so it does not appear at full size or at
    // the place where the old bulb fell.
    mt_trans->SetLocalScale({0, 0, 1});
    mt_trans->SetLocalPosition(kWaitPlace);
    gameObject().SetActive(true);
    StartSequence(IEActivLamp(), "IEActivLamp");
}

eng::Sequence C_LampFixtures::IEActivLamp() {
    eng::SequenceHandle pop =
        f_AnimOffCollider(*this, "IEActivLamp", 3,
                          f_ScaleStep(mt_trans, C_Variable::f_GetCurve(0, 0.4f, kWaitScale, 0.7f)));
    co_await pop;
    Help(mt_trans->position().xy(), kNewHelpRadius);
    // The pop switched the collider off, and this is the end action that opens it; a drag is
    // possible only once the bulb has its waiting size.
    f_OffOnCollider(true);
}

}  // namespace game
