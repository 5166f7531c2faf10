#include "service/ui/Scroll.h"

#include <algorithm>

namespace service {

void Scroll::Fields(eng::FieldSet<Scroll>& f) {
    f.Add("mh_transFrameLegalDetails", &Scroll::mh_transFrameLegalDetails)
        .Add("mh_transScroll", &Scroll::mh_transScroll)
        .Add("m_restY", &Scroll::m_restY);
}

void Scroll::SetContentY(float y) {
    if (!mh_transScroll) return;
    const eng::Vec3 p = mh_transScroll->localPosition();
    mh_transScroll->SetLocalPosition({p.x, y, p.z});
}

void Scroll::SetPositionDefault(eng::Transform* marker) {
    m_transMaxDown = marker;
    SetContentY(m_restY);
}

void Scroll::ResetPosition(eng::Transform* marker) {
    SetPositionDefault(marker);
}

void Scroll::Down(float posStart_Y) {
    m_posStart_Y = posStart_Y;
    m_posDown_Y = contentY();
}

float Scroll::MaxY() const {
    if (!mh_transScroll || !m_transMaxDown || !mh_transFrameLegalDetails) return m_restY;
    // World distance the marker still has to climb, in the content's
    // parent's units.
    const float climb =
        mh_transFrameLegalDetails->position().y + kEndMargin - m_transMaxDown->position().y;
    const eng::Transform* parent = mh_transScroll->parent();
    const float scale = parent ? parent->lossyScale().y : 1.0f;
    if (scale == 0) return m_restY;
    return std::max(m_restY, contentY() + climb / scale);
}

void Scroll::Moving(float posY) {
    if (!mh_transScroll) return;
    const float wanted = m_posDown_Y + (posY - m_posStart_Y);
    // A fast finger may pass an end within one frame: the content stops at
    // the end rather than short of it or beyond it.
    SetContentY(std::clamp(wanted, m_restY, MaxY()));
}

}  // namespace service
