#pragma once

#include "engine/core/GameObject.h"
#include "game/repair/base/A_HoverInstrument.h"
#include "game/repair/surface/C_SpongeProblem.h"

namespace game {

// The water hose washes dirt off: the water runs and sounds from pick-up to
// release, over dirt or not, and the dirt under the jet fades.
class C_Washing : public A_HoverInstrument<C_SpongeProblem> {
public:
    eng::GameObject* mg_water = nullptr;  // the water jet

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        A_HoverInstrument::Fields(f);
        f.Add("mg_water", &C_Washing::mg_water);
    }

    // The base reset; the water off.
    void f_Init() override;
    // The water on, then the base pick-up.
    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    // The base let-go; the water off.
    void f_Up() override;

protected:
    void OnCreate() override;

private:
    void f_Water(bool _activ);
};

}  // namespace game
