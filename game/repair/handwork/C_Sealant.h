#pragma once

#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "game/repair/base/C_Instrument.h"

namespace eng {
class GameObject;
}

namespace game {

// The salon's sealant gun: resting on a crack it squeezes (the piston goes
// in, the nozzle comes down, the stream runs) and fills it; off the crack or
// let go it snaps back to rest at once.
class C_Sealant : public C_Instrument {
public:
    eng::Transform* mt_sealantPiston = nullptr;
    eng::Transform* mt_sealantSealantPen = nullptr;  // the nozzle
    eng::GameObject* mg_particleRay = nullptr;       // the stream
    bool m_detect = false;                           // the stream runs

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        C_Instrument::Fields(f);
        f.Add("mt_sealantPiston", &C_Sealant::mt_sealantPiston)
            .Add("mt_sealantSealantPen", &C_Sealant::mt_sealantSealantPen)
            .Add("mg_particleRay", &C_Sealant::mg_particleRay);
    }

    // The base reset, the gun at rest.
    void f_Init() override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;
    // Over a crack: help off, a frame of filling, and the squeeze begins if
    // it has not. Elsewhere the gun is at rest. Answers false.
    bool f_Ray() override;
    // At rest: quiet, no squeeze, piston out, nozzle up, no stream.
    void f_InitInstrument();

protected:
    void OnCreate() override;

private:
    eng::Sequence IEDetect();
};

}  // namespace game
