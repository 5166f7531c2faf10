#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// The one-shot burst played where a fault has just been fixed: an effect object
// that plays when it is shown, moved and shown again for every burst.
class C_Particle : public eng::Behaviour {
public:
    eng::Transform* mt_trans = nullptr;  // the effect's object
    inline static C_Particle* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("mt_trans", &C_Particle::mt_trans);
    }

    virtual void f_Init();
    void f_SetParticle(eng::Vec2 _pos);

protected:
    void OnRemove() override;
};

}  // namespace game
