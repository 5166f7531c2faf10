#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"
#include "service/ui/IFader.h"

#include <functional>
#include <vector>

namespace service {

// The service fader: a black sheet drawn by the service camera in front of
// every service view, 1.233 alpha units a second both ways. Its collider
// covers the screen while the sheet is up, so no service button takes a tap
// through a fade.
//
// A fade started while another runs goes on from the current alpha, and the
// replaced fade's callback is not lost: it runs the next time the screen
// reaches the end that fade was heading for (black or clear), before the
// callbacks asked later for that end.
class Fader : public eng::Behaviour, public IFader {
public:
    static constexpr float kSpeed = 1.233f;  // alpha units per second

    eng::SpriteRenderer* mh_sprite = nullptr;      // the sheet; colour black, alpha changes
    eng::BoxCollider2D* mh_boxCollider = nullptr;  // as large as the screen

    static void Fields(eng::FieldSet<Fader>& f);

    // Becomes the single instance unless one exists; clear and hidden.
    void Init();
    void Set(std::shared_ptr<eng::Sprite> sprite, eng::Vec2 size);
    void SetOrientation(eng::Vec2 size);

    void StartingTo50(OnFader onFader50) override;
    void StartingFrom50(OnFader onFader100) override;
    void StartingTo100(OnFader onFader50, OnFader onFader100) override;
    void BlackToTransparent(OnFader onFader) override;

    float alpha() const { return m_step; }
    bool isFaderBlack() const { return m_isFaderBlack; }
    bool fading() const { return m_direction != 0; }

protected:
    void OnRemove() override;
    void Update() override;

private:
    // Starts a fade towards black (+1) or clear (-1) from `alpha`, or from
    // where the running fade is.
    void SetCallBack(int direction, OnFader finish, float alpha);
    bool StepUp();
    bool StepDown();
    void SetAlpha(float alpha);

    eng::GameObject* mh_obj = nullptr;
    int m_direction = 0;               // the running fade: +1 to black, -1 to clear, 0 none
    std::vector<OnFader> m_waitBlack;  // run when the screen next turns black
    std::vector<OnFader> m_waitClear;  // ... clear
    bool m_isFaderBlack = false;
    float m_step = 0;
};

}  // namespace service
