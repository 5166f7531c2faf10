#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// The help hand: a bobbing arrow with a glittering ring that points the child
// to where a tool should go.
class C_Help : public eng::Behaviour {
public:
    eng::Transform* mt_trans = nullptr;          // the help object, moved to the target
    eng::ParticleSystem* mp_particle = nullptr;  // the glitter ring
    eng::Transform* mt_arrow = nullptr;          // the arrow, a child that bobs
    eng::Curve ac_helpMuve;
    eng::ParticleEmission* mp_emission = nullptr;
    eng::ParticleShape* mp_shape = nullptr;
    inline static C_Help* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_Help::mt_trans)
            .Add("mp_particle", &C_Help::mp_particle)
            .Add("mt_arrow", &C_Help::mt_arrow);
    }

    virtual void f_Init();
    void f_SetHelp(eng::Vec2 _pos, float _radius);
    void f_SetDiactiv();

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    eng::Sequence IEHelp();
};

}  // namespace game
