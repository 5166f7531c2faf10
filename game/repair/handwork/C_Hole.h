#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// One stitch of a tear: its thread grows across the tear to its full width
// over half a second of the needle resting on the tear.
class C_Hole : public eng::Behaviour {
public:
    eng::SpriteRenderer* ms_nitka = nullptr;  // the thread, drawn sliced at a set size
    float m_nitkaLengh = 0.5f;                // the thread's full width
    eng::Curve ac_work;
    float m_time = 0;
    bool m_done = false;  // stitched

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("ms_nitka", &C_Hole::ms_nitka).Add("m_nitkaLengh", &C_Hole::m_nitkaLengh);
    }

    // Unstitched: no thread, hidden.
    void f_Init();
    // A frame of stitching; answers true once stitched.
    bool f_Work();

protected:
    void OnCreate() override;

private:
    void f_SetWidth(float _width);
};

}  // namespace game
