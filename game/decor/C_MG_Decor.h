#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/A_Level.h"
#include "game/decor/C_Draw.h"
#include "game/decor/C_Panel.h"

#include <memory>
#include <vector>

namespace game {

// Level 5: the repaired car with a row of four buttons (rims, paint,
// stickers, off to the road). A decor tool hides the row and opens its
// choice panel; paint and stickers bring the brush. The back button returns
// to the row.
class C_MG_Decor : public A_Level {
public:
    C_Draw* c_draw = nullptr;
    std::vector<C_Panel*> c_panel;                        // by E_Decor value
    std::vector<std::shared_ptr<eng::Texture>> mt_decor;  // the ornaments, by choice
    int m_idInstrument = 0;                               // the chosen E_Decor tool
    int m_idTextures = 0;                                 // kept between visits
    inline static C_MG_Decor* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("c_draw", &C_MG_Decor::c_draw)
            .Add("c_panel", &C_MG_Decor::c_panel)
            .Add("mt_decor", &C_MG_Decor::mt_decor);
    }

    void f_Init() override;
    A_Level* f_ActivLevel() override;
    eng::Sequence IEActivLevel() override;
    eng::Sequence IEDiactivLevel() override;
    // The decor back button: back to the row.
    void f_ReturnInstrument(bool _done) override;
    // The rims, paint and stickers buttons (0, 1, 2).
    void f_ChoiseInstrument(int _idInstrument);
    void f_SetTextures(int _idTextures);

protected:
    void OnRemove() override;

private:
    eng::Sequence IEChoiseInstrument();
    void f_Slot(bool _activ, int _idButton);
    void f_Gate(bool _open);
    void f_ClosePanels();

    bool m_checked = false;
};

}  // namespace game
