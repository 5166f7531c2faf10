/*
 * Runs a brush that is dragged over the car and hands the path of its tip to DrawPlagin as
 * strokes. f_Init registers the instance and hides the brush, f_ActivDraw makes a painter for one
 * car, and f_ChangeColor or f_SetDecor chooses what it paints with. The painter must exist before
 * that choice, which otherwise reaches only the brush itself. f_Down, f_Drag and f_Up carry the
 * touch, while IEActiv and IEReturn animate the brush with its collider off.
 */
#include "game/decor/C_Draw.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_Sound.h"
#include "game/core/C_Variable.h"
#include "game/core/IEStep.h"
#include "game/core/WithThis.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
// The drawing kind the plugin is always started with.
constexpr int kIdDraw = 5;

void SetFace(E_Animation _face) {
    C_CarController* cars = C_CarController::mc_this;
    if (cars && cars->c_usedCar) cars->c_usedCar->f_SetAnimation(_face);
}

void PlayOther(int _id) {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(_id, true); });
}
}  // namespace

void C_Draw::Fields(eng::FieldSet<C_Draw>& f) {
    C_Touch::Fields(f);
    f.Add("mc_camera", &C_Draw::mc_camera)
        .Add("mt_ray", &C_Draw::mt_ray)
        .Add("ms_spriteRenderer", &C_Draw::ms_spriteRenderer)
        .Add("mp_particleColor", &C_Draw::mp_particleColor)
        .Add("mp_particleDecor", &C_Draw::mp_particleDecor)
        .Add("mc_color", &C_Draw::mc_color)
        .Add("m_startPos", &C_Draw::m_startPos)
        .Add("m_diametr", &C_Draw::m_diametr);
}

void C_Draw::OnRemove() {
    C_Touch::OnRemove();
    if (mc_this == this) mc_this = nullptr;
}

void C_Draw::f_Init() {
    if (!mc_this) mc_this = this;
    // These point into the particle systems themselves, so f_Emission switches the systems
    // directly and the pointers are good only as long as the systems exist.
    mp_emissionColor = mp_particleColor ? &mp_particleColor->emission : nullptr;
    mp_emissionDecor = mp_particleDecor ? &mp_particleDecor->emission : nullptr;
    f_DoneDraw(false);
}

void C_Draw::f_DoneDraw(bool _activ) {
    gameObject().SetActive(_activ);
}

eng::Camera* C_Draw::f_Camera() const {
    return mc_camera ? mc_camera : engine().graphics().MainCamera();
}

bool C_Draw::f_TipScreen(eng::Vec2& _out) {
    eng::Camera* camera = f_Camera();
    if (!camera) {
        // f_Drag comes here again and again during a stroke, so the error is logged only the first
        // time.
        if (!m_reportedNoCamera) {
            eng::Log::Error("C_Draw: f_TipScreen: ERROR : no camera; the brush paints nothing");
            m_reportedNoCamera = true;
        }
        return false;
    }
    // Paint lands at mt_ray when it is set, otherwise at the brush's own position.
    const eng::Transform& tip = mt_ray ? *mt_ray : *mt_trans;
    _out = camera->WorldToScreenPoint(tip.position()).xy();
    return true;
}

// Answers a function that turns a screen point into a canvas pixel by way of world and layer
// space. It keeps `this` and a reference to the layer, so both must outlive the painter that holds
// it. Camera, sprite and transform are read on each call, so a layer that has moved is still hit
// correctly.
std::function<eng::Vec2(eng::Vec2)> C_Draw::f_LayerPlacement(
    const eng::SpriteRenderer& _layer) const {
    return [this, &_layer](eng::Vec2 _screen) -> eng::Vec2 {
        // NaN marks a point that has no place on the canvas. The size test also keeps the
        // divisions below from dividing by zero.
        constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
        eng::Camera* camera = f_Camera();
        const eng::Sprite* sprite = _layer.sprite.get();
        const eng::Rect drawn = _layer.localRect();
        if (!camera || !sprite || drawn.w <= 0 || drawn.h <= 0) return {kNone, kNone};
        const eng::Vec3 world = camera->ScreenToWorldPoint({_screen.x, _screen.y, 0});
        eng::Vec3 local = _layer.transform().InverseTransformPoint(world);
        // A flipped sprite is drawn mirrored, so the point is mirrored back to find the pixel seen
        // under the tip.
        if (_layer.flipX) local.x = -local.x;
        if (_layer.flipY) local.y = -local.y;
        // Canvas pixels count from the top-left of the sprite's rectangle.
        const eng::Rect& rect = sprite->rect();
        // u and v run from 0 to 1 across the drawn rectangle, and 1 - v turns upward y into
        // downward rows. With drawn at (-2, -1) sized 4 x 2, a sprite rectangle at (0, 0) sized
        // 400 x 200 and local (1, 0.5), u and v are both 0.75 and the pixel is (300, 50). Nothing
        // is clamped: a point beside the sprite gives a pixel outside its rectangle.
        const float u = (local.x - drawn.x) / drawn.w;
        const float v = (local.y - drawn.y) / drawn.h;
        return {rect.x + u * rect.w, rect.y + (1 - v) * rect.h};
    };
}

void C_Draw::f_ActivDraw(eng::Transform* _carTrans) {
    // Each call replaces the painter, so a colour or ornament given to the previous one is not
    // carried over.
    drawPlagin = std::make_unique<DrawPlagin>();
    C_CarController* cars = C_CarController::mc_this;
    // Starts in the car's present colour, or white without a car controller.
    drawPlagin->f_Start(cars ? cars->f_GetCarColor() : eng::Color::White(), m_diametr, kIdDraw);
    C_Car* car = _carTrans ? _carTrans->gameObject().GetComponent<C_Car>() : nullptr;
    if (!car) {
        eng::Log::Error("C_Draw: f_ActivDraw: ERROR : no car to paint; the brush paints nothing");
    } else if (std::shared_ptr<eng::Sprite> sprite = car->f_GetSpriteCar()) {
        // The art layer is optional; a car without one passes a null texture.
        std::shared_ptr<eng::Sprite> art = car->f_GetSpriteCarArt();
        drawPlagin->f_AddBitmap({sprite->texture(), art ? art->texture() : nullptr,
                                 f_LayerPlacement(*car->ms_carColorWork)});
    }
    drawPlagin->f_SetStrokeWidth(static_cast<float>(m_diametr));
    // Without a painter the canvas was never started afresh: it may hold the
    // bare art or an earlier visit's paint. The car shows its factory colour.
    if (car && car->ms_carColorWork && !drawPlagin->f_HasPainter()) {
        car->ms_carColorWork->SetEnabled(false);
    }
}

void C_Draw::f_Emission(bool _on) {
    // m_color picks which of the two systems may emit, so at most one is on, and false stops both.
    if (mp_emissionColor) mp_emissionColor->enabled = _on && m_color;
    if (mp_emissionDecor) mp_emissionDecor->enabled = _on && !m_color;
}

void C_Draw::f_SetScale(float _scale) {
    mt_trans->SetLocalScale({_scale, _scale, 1});
}

void C_Draw::f_Activ(bool _activ) {
    StopSequences("IEActiv");
    // A brush on its way back must not switch its collider on while it goes.
    StopSequences("IEReturn");
    f_Emission(false);
    // A brush that is already hidden needs no closing animation. This comes after the stops above,
    // so they happen in either case.
    if (!gameObject().activeSelf() && !_activ) return;
    mt_trans->SetLocalPosition(m_startPos);
    // Switched on before the sequence starts, so that the scaling can be seen.
    gameObject().SetActive(true);
    StartSequence(IEActiv(_activ), "IEActiv");
}

eng::Sequence C_Draw::IEActiv(bool _activ) {
    PlayOther(C_Sound::kOtherTakeItems);
    f_OffOnCollider(false);
    // Showing goes from 0 to 1.1 at step 0.7 and settles at 1; hiding goes from 1 to 0. Both take
    // about 1/3 s at speed 3.
    eng::Curve curve =
        _activ ? C_Variable::f_GetCurve(0, 1.1f, 1, 0.7f) : C_Variable::f_GetCurve(1, 0);
    eng::SequenceHandle scale = StartSequence(
        IEStep(3, [this, curve](float step) { f_SetScale(curve.Evaluate(step)); }), "IEActiv");
    co_await scale;
    f_OffOnCollider(_activ);
    // Comes last, so a brush being hidden stays visible until it has shrunk to nothing.
    gameObject().SetActive(_activ);
}

// Shows the particle object of the chosen mode and hides the other. Emission is not touched here:
// f_Emission reads m_color the next time it is called.
void C_Draw::f_SetMode(bool _color) {
    m_color = _color;
    if (mp_particleColor) mp_particleColor->gameObject().SetActive(_color);
    if (mp_particleDecor) mp_particleDecor->gameObject().SetActive(!_color);
}

void C_Draw::f_ChangeColor(int _idColor) {
    if (_idColor < 0 || _idColor >= static_cast<int>(mc_color.size())) {
        eng::Log::Error("C_Draw: f_ChangeColor: ERROR : no colour " + std::to_string(_idColor) +
                        " (" + std::to_string(mc_color.size()) +
                        " in mc_color); the brush keeps its colour");
        return;
    }
    // Mode, index and tint change only after the range check, so a bad index leaves the brush as
    // it was.
    f_SetMode(true);
    m_idColor = _idColor;
    const eng::Color color = mc_color[static_cast<size_t>(_idColor)];
    if (mp_particleColor) mp_particleColor->startColor = color;
    if (ms_spriteRenderer) ms_spriteRenderer->color = color;
    if (drawPlagin) drawPlagin->f_SetColor(color, false);
}

void C_Draw::f_SetDecor(std::shared_ptr<const eng::Texture> _ornament) {
    if (!_ornament) {
        eng::Log::Error("C_Draw: f_SetDecor: ERROR : no ornament; the brush keeps what it had");
        return;
    }
    // Follows the null check, so a missing ornament does not take the brush out of colour mode.
    f_SetMode(false);
    if (drawPlagin)
        drawPlagin->f_SetObstraction(std::move(_ornament), static_cast<float>(m_diametr));
}

void C_Draw::f_Down(eng::Vec2 /*_clik*/) {
    PlayOther(C_Sound::kOtherTakeItems);
    SetFace(E_Animation::EyesClosed);
    f_Emission(true);
    eng::Vec2 tip;
    // The stroke begins at the brush tip, not at the touched point.
    if (drawPlagin && f_TipScreen(tip)) drawPlagin->f_TouchDown(tip);
}

void C_Draw::f_Drag(eng::Vec2 _pos) {
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherLoop(C_Sound::kOtherSpray); });
    // The brush moves before the tip is read, so the stroke follows this position and not the
    // previous one. z is kept, so its depth does not change.
    mt_trans->SetPosition({_pos.x, _pos.y, mt_trans->position().z});
    eng::Vec2 tip;
    if (drawPlagin && f_TipScreen(tip)) drawPlagin->f_TouchDragg(tip);
}

void C_Draw::f_Up() {
    // The spray loops on the first other-sound channel.
    WithThis<C_Sound>([&](C_Sound& sound) { sound.f_OtherSound(C_Sound::kOtherSpray, false); });
    SetFace(E_Animation::Happy);
    f_Emission(false);
    eng::Vec2 tip;
    // The stroke ends where the brush was released, before the flight home starts, so the way back
    // is not painted.
    if (drawPlagin && f_TipScreen(tip)) drawPlagin->f_TouchUp(tip);
    StopSequences("IEReturn");
    // A brush that is no longer active stays where it is.
    if (gameObject().activeInHierarchy()) StartSequence(IEReturn(), "IEReturn");
}

eng::Sequence C_Draw::IEReturn() {
    f_OffOnCollider(false);
    const eng::Vec3 from = mt_trans->localPosition();
    // The curves start from wherever the brush was let go. A curve holds its end value past step
    // 1, so the last frame lands on m_startPos in x and y even when the step overshoots.
    eng::Curve x = C_Variable::f_GetCurve(from.x, m_startPos.x);
    eng::Curve y = C_Variable::f_GetCurve(from.y, m_startPos.y);
    eng::SequenceHandle fly =
        StartSequence(IEStep(3,
                             [this, x, y](float step) {
                                 mt_trans->SetLocalPosition({x.Evaluate(step), y.Evaluate(step),
                                                             mt_trans->localPosition().z});
                             }),
                      "IEReturn");
    co_await fly;
    // Only now can the brush be picked up again, so a touch cannot catch it in flight.
    f_OffOnCollider(true);
}

}  // namespace game
