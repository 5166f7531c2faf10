#include "service/ui/Fader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace service {

void Fader::Fields(eng::FieldSet<Fader>& f) {
    f.Add("mh_sprite", &Fader::mh_sprite).Add("mh_boxCollider", &Fader::mh_boxCollider);
}

void Fader::Init() {
    if (!IFader::_this()) IFader::SetThis(this);
    mh_obj = &gameObject();
    m_direction = 0;
    m_isFaderBlack = false;
    SetAlpha(0);
    mh_obj->SetActive(false);
}

void Fader::OnRemove() {
    if (IFader::_this() == this) IFader::SetThis(nullptr);
}

void Fader::Set(std::shared_ptr<eng::Sprite> sprite, eng::Vec2 size) {
    if (!mh_sprite) return;
    mh_sprite->sprite = std::move(sprite);
    mh_sprite->drawMode = eng::SpriteDrawMode::Sliced;
    mh_sprite->size = size;
}

void Fader::SetOrientation(eng::Vec2 size) {
    if (mh_sprite) mh_sprite->size = size;
    if (mh_boxCollider) mh_boxCollider->size = size;
}

void Fader::SetAlpha(float alpha) {
    m_step = alpha;
    if (mh_sprite) mh_sprite->color = {0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)};
}

void Fader::SetCallBack(int direction, OnFader finish, float alpha) {
    // A running fade is turned, not restarted: no jump in the picture, and
    // its callback stays queued for the end it was heading for.
    if (m_direction == 0) SetAlpha(alpha);
    if (finish) (direction > 0 ? m_waitBlack : m_waitClear).push_back(std::move(finish));
    m_direction = direction;
    if (!mh_obj) mh_obj = &gameObject();
    mh_obj->SetActive(true);
}

void Fader::StartingTo50(OnFader onFader50) {
    SetCallBack(+1, std::move(onFader50), 0);
}

void Fader::StartingFrom50(OnFader onFader100) {
    SetCallBack(-1, std::move(onFader100), 1);
}

void Fader::StartingTo100(OnFader onFader50, OnFader onFader100) {
    SetCallBack(
        +1,
        [this, onFader50 = std::move(onFader50), onFader100 = std::move(onFader100)]() mutable {
            SetAlpha(1);
            if (onFader50) onFader50();
            SetCallBack(-1, std::move(onFader100), 1);
        },
        0);
}

void Fader::BlackToTransparent(OnFader onFader) {
    if (m_isFaderBlack) {
        StartingFrom50(std::move(onFader));
    } else if (onFader) {
        onFader();
    }
}

// The end is tested on the value before this frame's change: the frame that
// crosses 1 (or 0) still answers false and the next one clamps and ends.
bool Fader::StepUp() {
    if (m_step < 1) {
        SetAlpha(m_step + eng::Time::deltaTime() * kSpeed);
        return false;
    }
    SetAlpha(1);
    m_isFaderBlack = true;
    return true;
}

bool Fader::StepDown() {
    if (m_step > 0) {
        SetAlpha(m_step - eng::Time::deltaTime() * kSpeed);
        return false;
    }
    SetAlpha(0);
    m_isFaderBlack = false;
    gameObject().SetActive(false);
    return true;
}

void Fader::Update() {
    if (m_direction == 0) return;
    const int direction = m_direction;
    if (!(direction > 0 ? StepUp() : StepDown())) return;
    // Idle first, and the waiting list taken out: a callback may start the
    // next fade.
    m_direction = 0;
    std::vector<OnFader> waiting;
    waiting.swap(direction > 0 ? m_waitBlack : m_waitClear);
    for (OnFader& callback : waiting)
        callback();
}

}  // namespace service
