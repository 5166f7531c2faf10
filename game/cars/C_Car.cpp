/*
 * Moves a car between three states: hidden by f_Init, shown by f_ActivCarChoise and driving by
 * f_ActivRoad. The road removes the touch collider and f_Init adds it again, so f_Init has to run
 * between a drive and the next touchable showing. Pop-in and touch reaction are sequences built
 * from IEStep ramps, each awaited before the next one starts. Painting works on a private copy of
 * the layer's texture, made once and then kept.
 */
#include "game/cars/C_Car.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"
#include "game/road/C_Physics.h"

namespace game {

void C_Car::Fields(eng::FieldSet<C_Car>& f) {
    // The base class adds its own fields first; without this call they would not be loaded for a
    // car.
    C_Touch::Fields(f);
    f.Add("c_phisics", &C_Car::c_phisics)
        .Add("mg_shadow", &C_Car::mg_shadow)
        .Add("ma_anim", &C_Car::ma_anim)
        .Add("ma_contoller", &C_Car::ma_contoller)
        .Add("mt_car", &C_Car::mt_car)
        .Add("ms_carColor", &C_Car::ms_carColor)
        .Add("ms_carColorWork", &C_Car::ms_carColorWork)
        .Add("ms_disk", &C_Car::ms_disk)
        .Add("m_startColliderSize", &C_Car::m_startColliderSize)
        .Add("m_startColliderPos", &C_Car::m_startColliderPos)
        .Add("mc_startColor", &C_Car::mc_startColor);
}

void C_Car::f_SetController(size_t _id) {
    // _id must be 0 or 1, as the array is indexed unchecked. An empty slot leaves the present
    // controller in place.
    if (ma_anim && ma_contoller[_id]) ma_anim->SetController(ma_contoller[_id]);
}

void C_Car::f_Init() {
    if (c_phisics) c_phisics->f_Init();
    f_SetController(1);
    gameObject().SetActive(false);
    if (mc_collider) return;
    // The road took the collider; the menu needs it back.
    mc_collider = gameObject().AddComponent<eng::BoxCollider>();
    // A new collider knows nothing of the old one, so its size and centre come from the loaded
    // fields.
    mc_collider->size = m_startColliderSize;
    mc_collider->center = {m_startColliderPos.x, m_startColliderPos.y, 0};
    mc_collider->isTrigger = true;
}

C_Car* C_Car::f_ActivCarChoise(bool _choise, bool _remont) {
    if (mg_shadow) mg_shadow->SetActive(true);
    if (ms_carColor) ms_carColor->color = mc_startColor;
    // Only the renderer is switched off. Its sprite, painted or not, stays for the next
    // f_GetSpriteCar.
    if (ms_carColorWork) ms_carColorWork->SetEnabled(false);
    // The car stays at zero size until the first step of the pop-in writes a scale.
    mt_trans->SetLocalScale({0, 0, 1});
    mt_trans->SetLocalPosition({0, 0.1f, 0});
    mt_trans->SetLocalRotation({});
    f_SetController(0);
    // Must come before f_SetAnimation below, which ignores a hidden car.
    gameObject().SetActive(true);
    // Shown again without a reset: one pop-in at a time.
    StopSequences("IEActiv");
    StartSequence(IEActiv(_choise), "IEActiv");
    // The sad face needs _remont without _choise; with both set the car is idle.
    f_SetAnimation(_remont && !_choise ? E_Animation::Sad : E_Animation::Idle);
    return this;
}

eng::Sequence C_Car::IEActiv(bool _choise) {
    f_OffOnCollider(false);
    eng::Curve scale = C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f);
    eng::Curve height = C_Variable::f_GetCurve(0.2f, 0);
    // The inner ramp has the same name as the outer sequence, so a single StopSequences("IEActiv")
    // ends both. If only the outer one stopped, two ramps could write the scale in turn.
    eng::SequenceHandle popIn =
        StartSequence(IEStep(3,
                             [this, scale, height](float step) {
                                 float s = scale.Evaluate(step);
                                 mt_trans->SetLocalScale({s, s, 1});
                                 mt_trans->SetLocalPosition({0, height.Evaluate(step), 0});
                             }),
                      "IEActiv");
    co_await popIn;
    // Touchable only once the pop-in is over, and only if asked. This overrides whatever the
    // caller set on the collider in the meantime.
    f_OffOnCollider(_choise);
}

void C_Car::f_Down(eng::Vec2 /*_clik*/) {
    StartSequence(IEChoiseCar(), "IEChoiseCar");
}

eng::Sequence C_Car::IEChoiseCar() {
    // The gate and the collider are both shut for the whole reaction, so a second touch cannot
    // start it again. Both are opened at the end, whichever branch was taken.
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = false; });
    f_OffOnCollider(false);
    eng::SequenceHandle react = StartSequence(IEReactCar(), "IEReactCar");
    co_await react;
    // Looked up after the wait, since the controller clears mc_this when it is removed.
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->f_GetOpenCar() && C_GameMananger::mc_this) {
        C_GameMananger::mc_this->f_ChoiseLevel(C_GameMananger::kLevelGarage);
    } else if (cars && cars->c_bayCar) {
        // A locked car cannot go to the garage: its lock answers.
        cars->c_bayCar->f_Refuse();
    }
    WithThis<C_UI>([&](C_UI& ui) { ui.m_clik = true; });
    f_OffOnCollider(true);
}

void C_Car::f_SetBodyHeight(float _y) {
    if (mt_car) mt_car->SetLocalPosition({0, _y, 0});
}

// The jiggle moves mt_car inside the car, while the pop-in moves the root mt_trans, so the two do
// not overwrite each other. The second ramp takes up the body at 0.02 and brings it back to 0.
eng::Sequence C_Car::IEReactCar() {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_Clik(C_Sound::kClikChoise); });
    f_SetAnimation(E_Animation::Happy);
    eng::Curve down = C_Variable::f_GetCurve(0, -0.02f, 0.02f, 0.5f);
    eng::SequenceHandle first =
        StartSequence(IEStep(3, [this, down](float step) { f_SetBodyHeight(down.Evaluate(step)); }),
                      "IEReactCar");
    co_await first;
    eng::Curve back = C_Variable::f_GetCurve(0.02f, 0);
    eng::SequenceHandle second =
        StartSequence(IEStep(4, [this, back](float step) { f_SetBodyHeight(back.Evaluate(step)); }),
                      "IEReactCar");
    co_await second;
}

// The design is read back from the controller, which must therefore have stored its choice before
// it calls this.
void C_Car::f_ChoiseDisk() {
    C_CarController* cars = C_CarController::mc_this;
    std::shared_ptr<eng::Sprite> disk = cars ? cars->f_GetDisk() : nullptr;
    // Without rim sprites the car keeps the rims it was made with.
    if (!disk) return;
    for (eng::SpriteRenderer* rim : ms_disk) {
        if (rim) rim->sprite = disk;
    }
}

std::shared_ptr<eng::Sprite> C_Car::f_GetSpriteCar() {
    if (!ms_carColorWork) {
        eng::Log::Error("C_Car: f_GetSpriteCar: ERROR : '" + gameObject().Path() +
                        "' has no paintable layer (ms_carColorWork)");
        return nullptr;
    }
    ms_carColorWork->SetEnabled(true);
    const std::shared_ptr<eng::Sprite>& art = ms_carColorWork->sprite;
    // A set ms_carColorWorkArt marks that the copy exists, so later calls return the same sprite
    // with its paint.
    if (!ms_carColorWorkArt && art && art->texture()) {
        const eng::Texture& source = *art->texture();
        auto own = std::make_shared<eng::Texture>(eng::TextureDef{
            source.width(), source.height(), {}, source.filter(), source.name() + " (painted)"});
        own->SetPixels(source.pixels());
        // `art` is a reference to the renderer's sprite field, so it has to be saved before that
        // field is replaced below. The saved pointer also keeps the loaded sprite alive.
        ms_carColorWorkArt = art;
        // Rect, pivot and scale are taken over unchanged, so the painted copy lies exactly where
        // the art was.
        ms_carColorWork->sprite = eng::Sprite::Create(
            {own, art->rect(), art->pivot(), art->pixelsPerUnit(), art->border(), art->name()});
    }
    return ms_carColorWork->sprite;
}

std::shared_ptr<eng::Sprite> C_Car::f_GetSpriteCarArt() const {
    // Until the copy is made, the renderer itself still holds the loaded art. Null means there is
    // no paintable layer.
    if (ms_carColorWorkArt) return ms_carColorWorkArt;
    return ms_carColorWork ? ms_carColorWork->sprite : nullptr;
}

void C_Car::f_SetAnimation(E_Animation _enum) {
    if (!gameObject().activeInHierarchy() || !ma_anim) return;
    ma_anim->SetTrigger(E_AnimationName(_enum));
}

void C_Car::f_ActivRoad() {
    if (mg_shadow) mg_shadow->SetActive(false);
    if (mc_collider) {
        gameObject().RemoveComponent(mc_collider);
        // f_Init tests this pointer to decide whether to add a collider; left set, it would point
        // at the removed component.
        mc_collider = nullptr;
    }
    mt_trans->SetLocalScale({0.4f, 0.4f, 1});
    mt_trans->SetLocalPosition({-0.8f, 0.13f, 0});
    if (c_phisics) c_phisics->f_ActivRoad();
    f_SetController(0);
    gameObject().SetActive(true);
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherLoop(C_Sound::kOtherRoadMuve); });
}

}  // namespace game
