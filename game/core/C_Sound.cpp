/*
 * Plays clips by table index on four channels. Initialisation registers the shared instance, reads
 * the player's switches and loads the tables; after that each request checks its switch, looks its
 * clip up with a range check and hands it to one common play step. The last music index is
 * remembered so that a pause, which stops every channel, can be followed by the same tune.
 */
#include "game/core/C_Sound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/core/ZeloCenter.h"

namespace game {

// The position in this list is the index, so the order must follow E_Music: kMusicRace is 5 and
// finds the sixth path.
const std::array<std::string_view, C_Sound::kMusicCount> C_Sound::kMusicPaths = {
    "Sound/BG/Start",    "Sound/BG/Garage_0", "Sound/BG/Garage_1",
    "Sound/BG/Garage_2", "Sound/BG/Garage_3", "Sound/BG/Race",
};

const std::array<std::string_view, C_Sound::kClikCount> C_Sound::kClikPaths = {
    "Sound/Clik/Arrow",
    "",
    "Sound/Clik/BuyCar",
    "Sound/Clik/Choise",
    "",
    "Sound/Clik/Quit",
    "Sound/Clik/Rate",
    "",
    "Sound/Clik/ButtonBack",
    "Sound/Clik/ChoiseInstrument",
    "Sound/Clik/Wheel",
    "Sound/Clik/Refuse",
};

// Must keep the order of E_Other. A list that is too short still compiles and leaves empty paths
// at the end, while an entry missing in the middle shifts every later sound by one.
const std::array<std::string_view, C_Sound::kOtherCount> C_Sound::kOtherPaths = {
    "Sound/Other/ParticleCar",  "Sound/Other/ShopActiv",   "Sound/Other/TakeItems",
    "Sound/Other/Particle",     "Sound/Other/ButtonActiv", "Sound/Other/Pathches",
    "Sound/Other/Sponge",       "Sound/Other/Hammer",      "Sound/Other/Spray",
    "Sound/Other/Pump",         "Sound/Other/Gas",         "Sound/Other/Forceps",
    "Sound/Other/Welding",      "Sound/Other/Needle",      "Sound/Other/Rag",
    "Sound/Other/Sealant",      "Sound/Other/LampWork",    "Sound/Other/RengenActiv",
    "Sound/Other/RengenWork",   "Sound/Other/Key_0",       "Sound/Other/Key_1",
    "Sound/Other/Transmission", "Sound/Other/Water",       "Sound/Other/Brush",
    "Sound/Other/Oil",          "Sound/Other/Gears",       "Sound/Road/MuveMedium",
    "Sound/Road/Coint",         "Sound/Road/Fuel",         "Sound/Road/Muve",
    "Sound/Road/MuveBottom",    "Sound/Road/MuveUp",       "Sound/Road/Tormoz",
    "Sound/Road/Win",
};

void C_Sound::OnCreate() {
    const std::pair<const char*, eng::AudioSource*> channels[] = {{"ma_bg", ma_bg},
                                                                  {"ma_clik", ma_clik},
                                                                  {"ma_other", ma_other},
                                                                  {"ma_otherNext", ma_otherNext}};
    // A missing channel is only reported here; f_Play later skips it, so the other channels keep
    // working.
    for (const auto& [name, channel] : channels) {
        if (!channel) {
            eng::Log::Error("C_Sound: OnCreate: ERROR : '" + gameObject().Path() + "' has no " +
                            name + "; its sounds stay silent");
        }
    }
}

void C_Sound::f_Init() {
    if (!mc_this) mc_this = this;
    // Only the shared instance answers to the service; a second C_Sound loads its clips but does
    // not take over this role.
    if (mc_this == this) service::IZeloAudioController::SetThis(this);
    UpdateChange();
    f_AddClip();
}

void C_Sound::OnRemove() {
    // A second instance that goes must leave the shared one registered and the switches as they
    // are.
    if (mc_this != this) return;
    mc_this = nullptr;
    // Cleared only while it still points here, so a controller set by someone else in the meantime
    // is kept.
    if (service::IZeloAudioController::_this() == this)
        service::IZeloAudioController::SetThis(nullptr);
    // The switches are static and outlive this object, so they go back to their defaults for the
    // next instance.
    m_isMusic = true;
    m_isSound = true;
}

void C_Sound::f_AddClip() {
    eng::AudioSystem& audio = engine().audio();
    auto load = [&audio](auto& table, const auto& paths) {
        for (size_t i = 0; i < paths.size(); ++i) {
            table[i] = paths[i].empty() ? eng::AudioClip{} : audio.LoadClip(paths[i]);
        }
    };
    load(ma_bgClip, kMusicPaths);
    load(ma_clikClip, kClikPaths);
    load(ma_otherClip, kOtherPaths);
}

void C_Sound::UpdateChange() {
    service::IZeloCenter* center = service::ZeloCenter::_this();
    // Without a centre the switches keep their last values, which are on at the start.
    if (!center) return;
    const bool music = center->GetMusic(), sound = center->GetSound();
    if (music != m_isMusic || sound != m_isSound) {
        eng::Log::Info(std::string("C_Sound: UpdateChange: music ") + (music ? "on" : "off") +
                       ", sound " + (sound ? "on" : "off"));
    }
    m_isMusic = music;
    m_isSound = sound;
}

template <size_t N>
const eng::AudioClip* C_Sound::f_Clip(const std::array<eng::AudioClip, N>& table, int index,
                                      const char* operation) const {
    // Valid indices are 0 to N - 1: for the music table of 6, both -1 and 6 are logged and give
    // null. The negative test has to come before the cast to size_t, which would turn -1 into a
    // huge index.
    if (index < 0 || index >= static_cast<int>(N)) {
        eng::Log::Error(std::string("C_Sound: ") + operation + ": ERROR : no clip " +
                        std::to_string(index));
        return nullptr;
    }
    return &table[static_cast<size_t>(index)];
}

void C_Sound::f_Play(eng::AudioSource* channel, const eng::AudioClip& clip, bool loop) {
    if (!channel) return;
    // Set on every play because ma_other serves both single sounds and loops; otherwise a single
    // sound could inherit the loop flag of the one before it.
    channel->loop = loop;
    channel->clip = clip;
    channel->Play();
}

void C_Sound::f_BG(int _idBg) {
    if (!m_isMusic) return;
    const eng::AudioClip* clip = f_Clip(ma_bgClip, _idBg, "f_BG");
    if (!clip) return;
    // Stored only once the index has passed the check, so a bad request leaves the earlier tune in
    // place for SetPauseOff.
    m_musicId = _idBg;
    // The music channel's looping is the scene's.
    f_Play(ma_bg, *clip, ma_bg && ma_bg->loop);
}

void C_Sound::f_Clik(E_Button _enum) {
    f_Clik(f_GetIDClik(_enum));
}

void C_Sound::f_Clik(int _idClik) {
    if (!m_isSound) return;
    if (const eng::AudioClip* clip = f_Clip(ma_clikClip, _idClik, "f_Clik")) {
        f_Play(ma_clik, *clip, false);
    }
}

void C_Sound::f_OtherSound(int _idClip, bool _play) {
    if (!m_isSound) return;
    // Stopping ignores _idClip: whatever ma_other plays is cut, loop or not, while a sound on
    // ma_otherNext runs on to its end.
    if (!_play) {
        if (!ma_other) return;
        ma_other->Stop();
        ma_other->clip = {};
        return;
    }
    const eng::AudioClip* clip = f_Clip(ma_otherClip, _idClip, "f_OtherSound");
    if (!clip) return;
    // The first channel when it is free, else the second (cut if busy).
    eng::AudioSource* channel = ma_other && !ma_other->isPlaying() ? ma_other : ma_otherNext;
    f_Play(channel, *clip, false);
}

void C_Sound::f_OtherLoop(int _idClip) {
    // A busy channel is left alone, so repeated calls during a drag do not restart the loop. A
    // single sound still playing there also blocks it, and the loop starts only with a later call.
    if (!m_isSound || !ma_other || ma_other->isPlaying()) return;
    if (const eng::AudioClip* clip = f_Clip(ma_otherClip, _idClip, "f_OtherLoop")) {
        f_Play(ma_other, *clip, true);
    }
}

// Leaves m_musicId untouched, as SetPauseOff needs it to bring the tune back.
void C_Sound::f_StopAllSound() {
    for (eng::AudioSource* channel : {ma_bg, ma_clik, ma_other, ma_otherNext}) {
        if (!channel) continue;
        channel->Stop();
        channel->clip = {};
    }
}

void C_Sound::SetPauseOn() {
    f_StopAllSound();
}

void C_Sound::SetPauseOff() {
    // Only the music returns, played anew through f_BG, so it stays silent if the music switch is
    // off. If no tune was started before, m_musicId is 0 and the menu music plays.
    f_BG(m_musicId);
}

int C_Sound::f_GetIDClik(E_Button _enum) {
    switch (_enum) {
        case E_Button::quit:
            return kClikQuit;
        case E_Button::rate:
            return kClikRate;
        case E_Button::arrowChoiseLeft:
        case E_Button::arrowChoiseRight:
            return kClikArrow;
        case E_Button::backMeny:
        case E_Button::backGarage:
        case E_Button::next:
        case E_Button::start:
        case E_Button::restart:
            return kClikButtonBack;
        case E_Button::diski:
        case E_Button::paint:
        case E_Button::decor:
            return kClikWheel;
        case E_Button::buyCar:
            return kClikBuyCar;
    }
    // Values the game does not name: the arrow click.
    return kClikArrow;
}

int C_Sound::f_GarageMusic(eng::Random& _random) {
    // With kMusicGarage0 at 1 and four tunes this is Range(1, 5). The upper bound has to be
    // exclusive, since 5 is kMusicRace.
    return _random.Range(kMusicGarage0, kMusicGarage0 + kGarageMusicCount);
}

}  // namespace game
