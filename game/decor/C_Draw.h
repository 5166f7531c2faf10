#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/C_Touch.h"
#include "game/decor/DrawPlagin.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Camera;
class ParticleSystem;
struct ParticleEmission;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The paint brush of the decor level: the child drags it over the car, the
// painter draws under its tip, and it flies back to its rest place when let
// go. It paints in a palette colour or stamps an ornament.
class C_Draw : public C_Touch {
public:
    eng::Camera* mc_camera = nullptr;                   // null: the main camera
    eng::Transform* mt_ray = nullptr;                   // the brush tip
    eng::SpriteRenderer* ms_spriteRenderer = nullptr;   // paint on the bristles
    eng::ParticleSystem* mp_particleColor = nullptr;    // spray, colour mode
    eng::ParticleSystem* mp_particleDecor = nullptr;    // sparkle, ornament mode
    eng::ParticleEmission* mp_emissionColor = nullptr;  // taken at f_Init
    eng::ParticleEmission* mp_emissionDecor = nullptr;
    std::vector<eng::Color> mc_color;        // the palette
    eng::Vec3 m_startPos;                    // rest place, local
    int m_diametr = 40;                      // stroke width, canvas pixels
    bool m_color = true;                     // colour (true) or ornament mode
    int m_idColor = 0;                       // kept between visits
    std::unique_ptr<DrawPlagin> drawPlagin;  // this visit's bridge
    inline static C_Draw* mc_this = nullptr;

    static void Fields(eng::FieldSet<C_Draw>& f);

    void f_Init() override;
    // Shows or hides the brush at once.
    void f_DoneDraw(bool _activ);
    // A new drawing surface over the shown car's paint layer (decor entry).
    void f_ActivDraw(eng::Transform* _carTrans);
    // Brings the brush in or takes it away with its animation.
    void f_Activ(bool _activ);
    void f_ChangeColor(int _idColor);
    void f_SetDecor(std::shared_ptr<const eng::Texture> _ornament);

    void f_Down(eng::Vec2 _clik) override;
    void f_Drag(eng::Vec2 _pos) override;
    void f_Up() override;

    // The tip in screen pixels; false without a camera.
    bool f_TipScreen(eng::Vec2& _out);

protected:
    void OnRemove() override;

private:
    eng::Sequence IEActiv(bool _activ);
    eng::Sequence IEReturn();
    eng::Camera* f_Camera() const;
    // Screen pixels to the layer's canvas pixels, through its current pose.
    std::function<eng::Vec2(eng::Vec2)> f_LayerPlacement(const eng::SpriteRenderer& _layer) const;
    void f_SetMode(bool _color);
    void f_Emission(bool _on);
    void f_SetScale(float _scale);

    bool m_reportedNoCamera = false;
};

}  // namespace game
