#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/C_Button.h"
#include "game/core/E_Button.h"
#include "game/core/LifeToken.h"

#include <vector>

namespace game {

// The game's button board: the buttons by slot, the two screen-edge anchors
// they hang on, the action of every button, the input gate and the count of
// road trips.
class C_UI : public eng::Behaviour {
public:
    // The slots of c_button; the scene puts the button with the matching
    // action in each.
    static constexpr int kSlotQuit = 0;
    static constexpr int kSlotRate = 1;
    static constexpr int kSlotArrowLeft = 3;
    static constexpr int kSlotArrowRight = 4;
    static constexpr int kSlotBackMeny = 5;
    static constexpr int kSlotBackGarage = 6;
    static constexpr int kSlotDecorRow[] = {7, 8, 9, 10};  // the decor level's four buttons
    static constexpr int kSlotDecorBack = 11;

    std::vector<C_Button*> c_button;  // by slot; slots may be empty
    eng::Transform* mt_leftAnchor = nullptr;
    eng::Transform* mt_rightAnchor = nullptr;
    // The input gate: a new touch can pick an object only while it is open.
    bool m_clik = false;
    int m_countRoad = 0;  // road trips since the menu was last shown
    inline static C_UI* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_button", &C_UI::c_button)
            .Add("mt_leftAnchor", &C_UI::mt_leftAnchor)
            .Add("mt_rightAnchor", &C_UI::mt_rightAnchor);
    }

    virtual void f_Init();
    void f_ActivButton(bool _activ, int _idButton);
    void f_Clik(E_Button _enum);

    // The button in a slot, or null.
    C_Button* f_GetButton(int _idButton) const;

protected:
    void OnRemove() override;
    // Keeps the anchors on the screen edges when the window turns or resizes.
    void Update() override;

private:
    void f_PlaceAnchors();
    void f_ClikQuit();
    void f_ClikRate();
    void f_ClikDecor(int _idInstrument);

    int m_placedWidth = 0;
    int m_placedHeight = 0;
    LifeToken m_life;
};

}  // namespace game
