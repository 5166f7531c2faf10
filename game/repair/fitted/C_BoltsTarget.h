#pragma once

#include "engine/core/Curve.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/repair/base/C_Problem.h"

namespace game {

class C_Bolts;

// A bolt hole: a bolt dropped in stands loose in it, and the wrench held on
// it turns it in until its head has sunk (2.5 s). Its box is on only while a
// bolt or the wrench is held.
class C_BoltsTarget : public C_Problem {
public:
    C_Bolts* c_bolts = nullptr;
    eng::Transform* mt_trans = nullptr;       // scaled as the bolt sinks; its own when not set
    eng::BoxCollider* mc_collider = nullptr;  // tagged "Problem"; its object's box when not set
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;  // the bolt head, and its blinking ghost
    eng::Curve ac_scale;                               // the head's scale over the tightening
    float m_step = 0;                                  // tightening, 0 to past 1
    bool m_used = false;                               // a bolt is in

    // Tightening per second of the wrench on the hole.
    static constexpr float kTightenSpeed = 0.4f;
    static constexpr float kTightScale = 0.7f;
    static constexpr float kHelpRadius = 0.11f;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Problem::Fields(f);
        f.Add("c_bolts", &C_BoltsTarget::c_bolts)
            .Add("mt_trans", &C_BoltsTarget::mt_trans)
            .Add("mc_collider", &C_BoltsTarget::mc_collider)
            .Add("ms_spriteRenderer", &C_BoltsTarget::ms_spriteRenderer);
    }

    // No bolt, not tight, but drawn tight: the engine looks sound while the
    // bolts are not on the bar.
    void f_Init() override;
    // A hole without a bolt (and not fixed) is hidden, whichever _activ.
    void f_ActivProblem(bool _activ) override;
    // While a bolt or the wrench is held: the box on, the help hand at the
    // hole and, with no bolt in, the bolt's ghost blinking there.
    void f_ActivTarget(bool _activ);
    // First call: the bolt is in (a burst, counted by the tool). Then each
    // call is a frame of the wrench; past 1 the hole is tight (a burst).
    // False once tight.
    bool f_Work() override;

protected:
    void OnCreate() override;

private:
    void f_Collider(bool _activ);
};

}  // namespace game
