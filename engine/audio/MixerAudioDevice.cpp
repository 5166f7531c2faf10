/*
 * Maps voice numbers to SDL_mixer channels. Play decodes or looks up the chunk, lets the mixer
 * pick a channel and writes a fresh voice number into owners_ at that channel's index. Stop and
 * SetVolume search owners_ for the number and do nothing when it is gone. Open and the destructor
 * bring the library up and down in opposite orders.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kInitialChannels = 16;

// Scales 0..1 to the mixer's integer range, where the maximum is 128: 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    // Sized by the count the mixer reports; 0 marks a channel with no voice.
    device->owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Chunks must not be freed while a channel still plays them, so all channels are halted first.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    std::string file = clip.file().string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    // Logged once per file; the clip then plays silently.
    if (!chunk) Log::Error("Audio: cannot decode '" + clip.path() + "': " + Mix_GetError());
    chunks_[file] = chunk;
    return chunk;
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    if (clip.empty()) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // Channel -1 asks for any free channel; a loop count of -1 repeats without end, and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: make room and try once more.
        int count = Mix_AllocateChannels(static_cast<int>(owners_.size()) * 2);
        owners_.resize(static_cast<size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    if (static_cast<size_t>(channel) >= owners_.size()) owners_.resize(channel + 1, 0);
    // A channel keeps the volume of its previous sound, and its number is known only after the
    // play call, so the volume is set here.
    Mix_Volume(channel, MixerVolume(volume));
    Voice voice = nextVoice_++;
    // Overwriting the entry retires the channel's former voice. If voice 5 ended on channel 3 and
    // voice 9 starts there, a late Stop(5) finds nothing and leaves 9 playing.
    owners_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
    if (!voice) return -1;
    auto it = std::find(owners_.begin(), owners_.end(), voice);
    return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
}

void MixerAudioDevice::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owners_[static_cast<size_t>(channel)] = 0;
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioDevice::Pause(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace eng
