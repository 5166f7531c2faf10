#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"

namespace eng {
class GameObject;
class TextMesh;
}  // namespace eng

namespace game {

class C_Button;

// The panel under a locked car in the menu: the lock, the price and the buy
// button; a sparkle when the car is bought.
class C_BuyCar : public eng::Behaviour {
public:
    C_Button* c_button = nullptr;  // its action is buyCar
    eng::GameObject* mg_particle = nullptr;
    eng::GameObject* mg_zamok = nullptr;  // the lock
    eng::TextMesh* mt_text = nullptr;     // the price

    static void Fields(eng::FieldSet<C_BuyCar>& f);

    // Hidden at once.
    void f_Init();
    // Shown with the price; the buy button pops in.
    void f_Activ(int _price);
    void f_SetText(int _price);
    // The lock opens, and the gate reopens after the sparkle. False (and
    // nothing runs) while the panel is hidden.
    bool f_Buy();
    // The car cannot be had now (locked, or too dear): the lock rocks and the
    // price flashes, with a soft sound. Nothing while the panel is hidden.
    void f_Refuse();

private:
    eng::Sequence IEBuy();
    eng::SequenceHandle m_refuse;
};

}  // namespace game
