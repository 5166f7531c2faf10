#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/LifeToken.h"

#include <functional>

namespace game {

// The game fader: a black sheet over the game that covers every level switch.
// At full black it runs the waiting callbacks, gives the ads facade its
// interstitial chance, and fades back in when the facade reports it closed.
//
// No request is ever dropped: one that comes while black or during the
// advertisement runs at black once the advertisement has closed; one that comes
// while fading back fades to black again from where the fade is.
class C_Fader : public eng::Behaviour {
public:
    using f_ActivWorkFader = std::function<void()>;

    eng::SpriteRenderer* m_spRen = nullptr;  // the black sheet; its own when not set
    eng::Curve ac_color;                     // alpha over the fade step 0..1
    bool m_isOn = false;                     // true while fading to black
    float m_step = 0;                        // 0 clear .. 1 black
    inline static C_Fader* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("m_spRen", &C_Fader::m_spRen).Add("ac_color", &C_Fader::ac_color);
    }

    virtual void f_Init();
    void f_Show(f_ActivWorkFader _onFaderShow);
    void f_OnShow();

    float alpha() const { return m_alpha; }
    // Black and waiting for the advertisement step to end.
    bool waitingForAd() const { return m_waitAd; }

protected:
    void OnCreate() override;
    void OnRemove() override;
    void Update() override;

private:
    void f_SetAlpha(float alpha);
    // Runs every waiting callback at black, also those they add.
    void f_RunWaiting();
    void f_OnInterstitialClosed();

    f_ActivWorkFader mf_activWorkFader;
    float m_alpha = 0;
    bool m_waitAd = false;
    LifeToken m_life;
};

}  // namespace game
