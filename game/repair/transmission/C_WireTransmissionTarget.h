#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"

namespace game {

// A socket of the transmission close-up: while its wire end is held it
// blinks and shows the wire plugged in, and only then can the end be dropped
// on it; once connected the wire stays and the outline glows steady.
class C_WireTransmissionTarget : public eng::Behaviour {
public:
    eng::GameObject* mg_wire = nullptr;                // the wire picture at the socket
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;  // the glowing outline
    eng::BoxCollider* mc_collider = nullptr;  // tagged "Problem"; its object's box when not set

    static void Fields(eng::FieldSet<C_WireTransmissionTarget>& f) {
        f.Add("mg_wire", &C_WireTransmissionTarget::mg_wire)
            .Add("ms_spriteRenderer", &C_WireTransmissionTarget::ms_spriteRenderer)
            .Add("mc_collider", &C_WireTransmissionTarget::mc_collider);
    }

    // On: the wire shows, the end can be dropped here, the outline blinks.
    // Off: none of these; the outline unseen.
    void f_ActivTarget(bool _activ);
    // Connected: a burst, the wire in, the outline whole.
    void f_Used();

protected:
    void OnCreate() override;

private:
    void f_SetAlpha(float _alpha);
};

}  // namespace game
