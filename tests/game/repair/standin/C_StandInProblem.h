#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"

namespace game {

// The fault of a stand-in tool: fixed once the tool has been held on it for
// m_workSeconds in all, fading as it goes; the progress stays while the tool
// is away, until the next level switch.
class C_StandInProblem : public C_Problem {
public:
    eng::SpriteRenderer* ms_spriteRender = nullptr;  // faded while worked; optional
    float m_workSeconds = 1;
    float m_time = 0;  // seconds worked

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("ms_spriteRender", &C_StandInProblem::ms_spriteRender)
            .Add("m_workSeconds", &C_StandInProblem::m_workSeconds);
    }

    void f_Init() override;
    void f_ActivProblem(bool _activ) override;
    // Answers true while the repair goes on.
    bool f_Work() override;

private:
    void f_SetAlpha(float _alpha);
};

}  // namespace game
