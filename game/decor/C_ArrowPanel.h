#pragma once

#include "engine/scene/FieldLoad.h"
#include "game/core/C_Touch.h"

namespace game {

class C_Panel;

// A scroll arrow of a decor panel: it slides out when the panel opens and
// scrolls the panel by m_direction stops when pressed. It leaves the input
// gate open, so the child can scroll as fast as it taps.
class C_ArrowPanel : public C_Touch {
public:
    C_Panel* c_panel = nullptr;  // the panel above it when not set
    float m_startPos = 0;        // local y when hidden
    float m_donePos = 0;         // local y when shown
    int m_direction = 1;         // stops per press; negative scrolls back

    static void Fields(eng::FieldSet<C_ArrowPanel>& f);

    void f_Init() override;
    void f_Activ(bool _activ);
    void f_Down(eng::Vec2 _clik) override;
    void f_Up() override;

protected:
    void OnCreate() override;

private:
    eng::Sequence IEActiv(bool _activ);
    void f_SetScale(float _scale);
    void f_SetHeight(float _y);
};

}  // namespace game
