#pragma once

#include "engine/Behaviour.h"
#include "game/core/E_Button.h"

namespace game {

// The game's audio: music, clicks and two channels of other sounds, by table
// index. Stand-in until the engine's audio lands: it keeps the switches and
// the remembered music, and plays nothing.
class C_Sound : public eng::Behaviour {
public:
    int m_musicId = 0;  // the music last started while music was on
    inline static bool m_isMusic = true;
    inline static bool m_isSound = true;
    inline static C_Sound* mc_this = nullptr;

    virtual void f_Init();
    // Reads the music and sound switches from the service center.
    void UpdateChange();
    void f_BG(int _idBg);
    void f_Clik(E_Button _enum);
    void f_Clik(int _idClik);
    void f_OtherSound(int _idClip, bool _play);
    void f_OtherLoop(int _idClip);
    void f_StopAllSound();

    // Click clip of a button action.
    static int f_GetIDClik(E_Button _enum);

protected:
    void OnRemove() override;
};

}  // namespace game
