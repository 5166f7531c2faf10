#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/IScroll.h"

namespace service {

// Drags a legal text up and down. The content has one rest position (its
// top under the back button) and is clamped between it and the lower end,
// where the link line stands kEndMargin above the reference point. A text
// shorter than the view does not move.
class Scroll : public eng::Behaviour, public IScroll {
public:
    static constexpr float kEndMargin = 0.21f;

    eng::Transform* mh_transFrameLegalDetails = nullptr;  // the reference point
    eng::Transform* mh_transScroll = nullptr;             // the content that moves
    float m_restY = 0;                                    // the content's local y at rest

    static void Fields(eng::FieldSet<Scroll>& f);

    void SetPositionDefault(eng::Transform* marker) override;
    // The same rest position: an orientation change starts the text again
    // from its top.
    void ResetPosition(eng::Transform* marker) override;
    void Down(float posStart_Y) override;
    void Moving(float posY) override;

    // The highest local y the content may reach now (at least the rest).
    float MaxY() const;
    float contentY() const { return mh_transScroll ? mh_transScroll->localPosition().y : 0; }

private:
    void SetContentY(float y);

    float m_posStart_Y = 0;
    float m_posDown_Y = 0;
    eng::Transform* m_transMaxDown = nullptr;
};

}  // namespace service
