#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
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
    // The music table (ma_bgClip), by index.
    enum E_Music : int {
        kMusicStart = 0,  // the menu
        kMusicGarage0,    // the garage, salon, motor, underbody and decor levels draw one
        kMusicGarage1,    // of the four garage tunes at random each time they are entered
        kMusicGarage2,
        kMusicGarage3,
        kMusicRace,  // the road
        kMusicCount
    };
    static constexpr int kGarageMusicCount = kMusicGarage3 - kMusicGarage0 + 1;

    // The click table (ma_clikClip), by index; the gaps hold no clip.
    enum E_Clik : int {
        kClikArrow = 0,
        kClikBuyCar = 2,
        kClikChoise = 3,  // the car touched in the menu
        kClikQuit = 5,
        kClikRate = 6,
        kClikButtonBack = 8,
        kClikChoiseInstrument = 9,  // a tool taken from the bar
        kClikWheel = 10,
        kClikRefuse = 11,  // ours: the answer to a tap the game refuses
        kClikCount
    };

    // The other-sounds table (ma_otherClip), by index, named after the clips.
    enum E_Other : int {
        kOtherParticleCar = 0,  // a car shown
        kOtherShopActiv,        // a decor panel opens
        kOtherTakeItems,        // a tool or loose part picked up, brought in or flying back
        kOtherParticle,         // the particle burst
        kOtherButtonActiv,      // a game button pops in or out
        kOtherPathches,
        kOtherSponge,
        kOtherHammer,
        kOtherSpray,  // spray, tinting and the decor painting strokes
        kOtherPump,
        kOtherGas,
        kOtherForceps,
        kOtherWelding,
        kOtherNeedle,
        kOtherRag,
        kOtherSealant,
        kOtherLampWork,
        kOtherRengenActiv,  // an X-ray scanner brought in
        kOtherRengenWork,   // an X-ray scanner finds a fault
        kOtherKey0,         // wrench and steering wheel
        kOtherKey1,
        kOtherTransmission,
        kOtherWater,
        kOtherBrush,
        kOtherOil,
        kOtherGears,
        kOtherRoadMuveMedium,  // the underbody level's lift
        kOtherRoadCoint,       // played for a fuel can (the design's pairing)
        kOtherRoadFuel,        // played for a coin
        kOtherRoadMuve,        // the car drives on the road
        kOtherRoadMuveBottom,  // brake pedal; the end of the trip
        kOtherRoadMuveUp,      // gas pedal
        kOtherRoadTormoz,      // the car stops at the end of the trip
        kOtherRoadWin,         // the finish screen
        kOtherCount
    };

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
    // One of the garage tunes, drawn uniformly.
    static int f_GarageMusic(eng::Random& _random);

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
