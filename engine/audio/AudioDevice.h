#pragma once

#include <cstdint>

namespace eng {

class AudioClip;

// Where sound actually goes. The audio system keeps the timeline (what plays,
// when it ends) itself; a device only makes it audible. With no device the
// game hears nothing and behaves exactly the same.
class AudioDevice {
public:
    using Voice = std::uint64_t;  // 0: none
    virtual ~AudioDevice() = default;
    // Starts `clip` from its beginning. Answers 0 when it cannot be played.
    virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
    // Stopping a voice that has already ended (or was reused) does nothing.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Pause(bool paused) = 0;
};

}  // namespace eng
