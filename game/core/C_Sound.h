#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "game/core/E_Button.h"
#include "service/core/IZeloAudioController.h"

#include <array>
#include <string_view>

namespace game {

// The game's audio: one music channel, one click channel and two channels for
// the other sounds, each clip asked for by its index in one of three tables
// loaded at start-up. The player's music and sound switches decide what plays.
class C_Sound : public eng::Behaviour, public service::IZeloAudioController {
public:
    static constexpr int kMusicCount = 6;
    static constexpr int kClikCount = 11;
    static constexpr int kOtherCount = 34;

    // Resource paths by index; an empty path has no clip and plays nothing.
    static const std::array<std::string_view, kMusicCount> kMusicPaths;
    static const std::array<std::string_view, kClikCount> kClikPaths;
    static const std::array<std::string_view, kOtherCount> kOtherPaths;

    eng::AudioSource* ma_bg = nullptr;
    eng::AudioSource* ma_clik = nullptr;
    eng::AudioSource* ma_other = nullptr;  // the only one that loops
    eng::AudioSource* ma_otherNext = nullptr;
    std::array<eng::AudioClip, kMusicCount> ma_bgClip;
    std::array<eng::AudioClip, kClikCount> ma_clikClip;
    std::array<eng::AudioClip, kOtherCount> ma_otherClip;
    int m_musicId = 0;  // the music last started while music was on
    inline static bool m_isMusic = true;
    inline static bool m_isSound = true;
    inline static C_Sound* mc_this = nullptr;

    template <class T>
    static void Fields(eng::FieldSet<T>& f) {
        f.Add("ma_bg", &C_Sound::ma_bg)
            .Add("ma_clik", &C_Sound::ma_clik)
            .Add("ma_other", &C_Sound::ma_other)
            .Add("ma_otherNext", &C_Sound::ma_otherNext);
    }

    virtual void f_Init();
    void UpdateChange() override;
    void f_BG(int _idBg);
    void f_Clik(E_Button _enum);
    void f_Clik(int _idClik);
    void f_OtherSound(int _idClip, bool _play);
    void f_OtherLoop(int _idClip);
    void f_StopAllSound();
    void SetPauseOn() override;
    void SetPauseOff() override;

    // Click clip of a button action.
    static int f_GetIDClik(E_Button _enum);

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    // Loads the three tables, music, click, other, each in index order.
    void f_AddClip();
    // Plays `clip` on `channel` from its start; false when either is missing.
    static void f_Play(eng::AudioSource* channel, const eng::AudioClip& clip, bool loop);
    template <size_t N>
    const eng::AudioClip* f_Clip(const std::array<eng::AudioClip, N>& table, int index,
                                 const char* operation) const;
};

}  // namespace game
