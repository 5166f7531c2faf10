/*
 * Counts a step down from 1 frame by frame and then calls the given callback once, drawing
 * nothing.
 */
#include "service/standin/StandinFader.h"

#include "engine/core/Engine.h"

namespace service::standin {

void StandinFader::OnCreate() {
    if (!IFader::_this()) IFader::SetThis(this);
}

void StandinFader::OnRemove() {
    if (IFader::_this() == this) IFader::SetThis(nullptr);
}

void StandinFader::StartingFrom50(OnFader onFader100) {
    m_finish = std::move(onFader100);
    m_step = 1;
    m_fading = true;
}

void StandinFader::Update() {
    if (!m_fading) return;
    // At 1.233 per second the step passes zero after about 0.81 s; that frame still returns, so
    // the callback runs one frame later.
    if (m_step > 0) {
        m_step -= eng::Time::deltaTime() * kSpeed;
        return;
    }
    m_step = 0;
    m_fading = false;
    // Taken out first: the callback may start the next fade.
    OnFader finish = std::move(m_finish);
    m_finish = nullptr;
    if (finish) finish();
}

}  // namespace service::standin
