#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"
#include "engine/text/TextMesh.h"

#include <array>

namespace game {

class C_Button;

// The road's finish screen: pops in, counts up the trip's distance and coins
// under rotating rays, then offers back-to-menu and, for the first trips
// after a menu visit, drive-again.
class C_Win : public eng::Behaviour {
public:
    static constexpr int kMaxTrips = 3;  // trips in a row before the menu

    eng::Transform* mt_trans = nullptr;   // scaled by the pop-in; its own when not set
    std::array<C_Button*, 2> c_button{};  // [0] backMeny, [1] start (drive again)
    eng::TextMesh* mt_textKM = nullptr;
    eng::TextMesh* mt_textCoint = nullptr;
    eng::Transform* mt_light = nullptr;  // the rays
    int m_speedRotate = 0;               // degrees per second
    int m_km = 0;                        // shown now
    int m_coint = 0;                     // shown now

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_Win::mt_trans)
            .Add("c_button", &C_Win::c_button)
            .Add("mt_textKM", &C_Win::mt_textKM)
            .Add("mt_textCoint", &C_Win::mt_textCoint)
            .Add("mt_light", &C_Win::mt_light);
    }

    void f_Init();
    void f_Activ(bool _activ);

protected:
    void OnCreate() override;
    void Update() override;

private:
    eng::Sequence IEActiv(bool _activ);
    void f_Show(int _km, int _coint);
    void f_SetLight(float _scale);
};

}  // namespace game
