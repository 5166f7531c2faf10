#pragma once

#include "game/core/C_Touch.h"

namespace eng {
class TextMesh;
}

namespace game {

// The coin counter: the total in the preferences store under "Coint", shown
// centred at the top of the menu or in the corner on the road. Not touchable;
// C_Touch gives it mt_trans.
class C_Coint : public C_Touch {
public:
    static constexpr const char* mk_coint = "Coint";

    eng::TextMesh* mt_text = nullptr;
    int m_coint = 0;  // always the stored total
    inline static C_Coint* mc_this = nullptr;

    static void Fields(eng::FieldSet<C_Coint>& f);

    // Reads the stored total (made 0 the first time) and shows it.
    void f_Init() override;
    void f_Text();
    // Pops in (true) or shrinks away; _centr: centred at the top, else the corner.
    void f_Activ(bool _activ, bool _centr);
    // Adds (negative: spends) and stores the total at once.
    void f_AddCoint(int _coint);
    // Too few coins for what was asked: the counter rocks, with a soft sound.
    void f_Refuse();
    // Where the road's coins fly to.
    eng::Transform* f_GetTransform() const { return mt_trans; }

    // Font size of the number by its magnitude.
    static int f_FontSize(int _coint);

protected:
    void OnRemove() override;
    // Keeps the menu's counter centred when the screen turns.
    void LateUpdate() override;

private:
    eng::Sequence IEActiv(bool _activ);
    void f_Centre();

    bool m_centr = false;
    eng::SequenceHandle m_refuse;
};

}  // namespace game
