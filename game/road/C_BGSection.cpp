/*
 * Scrolls one scenery section to the left and returns it to its target once it is far enough
 * behind the camera. C_BGMuve calls f_Wrap on its sections before f_Muve on any; f_Work does both
 * for a single section.
 */
#include "game/road/C_BGSection.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/road/C_Items.h"
#include "game/road/C_Physics.h"

namespace game {

void C_BGSection::OnCreate() {
    if (!mt_trans) mt_trans = &transform();
}

void C_BGSection::f_Init(bool _startSection) {
    if (_startSection) {
        eng::Vec3 p = mt_trans->localPosition();
        mt_trans->SetLocalPosition({0, p.y, p.z});
    } else if (mt_target) {
        eng::Vec3 p = mt_trans->position();
        mt_trans->SetPosition({mt_target->position().x, p.y, p.z});
    }
    if (!m_road) return;
    for (C_Items* item : c_items) {
        if (item) item->f_Init();
    }
}

void C_BGSection::f_ActivItems() {
    if (!m_road) return;
    for (C_Items* item : c_items) {
        if (item) item->f_Activ();
    }
}

void C_BGSection::f_Work() {
    f_Wrap();
    f_Muve();
}

void C_BGSection::f_Wrap() {
    const eng::Camera* camera = engine().graphics().MainCamera();
    if (!camera || !mt_target) return;
    // With the camera at x = 10 and m_offset = -20, it wraps once its x is below -10.
    if (mt_trans->position().x >= camera->transform().position().x + m_offset) return;
    // Takes the target's y and z as well, unlike f_Init, which keeps the section's own.
    mt_trans->SetPosition(mt_target->position());
    f_ActivItems();
}

void C_BGSection::f_Muve() {
    const C_Physics* physics = C_Physics::f_GetUsed();
    float speed = physics ? physics->m_speed : 0;
    eng::Vec3 p = mt_trans->position();
    // Speed 500, share 2 and a step of 0.02 s move it 500 * 2 / 1000 * 0.02 = 0.02 to the left.
    p.x -= speed * m_offsetSpeed / 1000 * eng::Time::deltaTime();
    mt_trans->SetPosition(p);
}

}  // namespace game
