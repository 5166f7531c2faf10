#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

// Plays clips through SDL_mixer, one mixer channel per playing voice. Clips
// are decoded on first play and kept until the device closes.
class MixerAudioDevice : public AudioDevice {
public:
    // Null (and the reason in `why`) when no device opens.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& why);
    ~MixerAudioDevice() override;

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void Pause(bool paused) override;

private:
    MixerAudioDevice() = default;
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(Voice voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null: failed to decode
    std::vector<Voice> owners_;                 // voice on each channel
    Voice nextVoice_ = 1;
};

}  // namespace eng
