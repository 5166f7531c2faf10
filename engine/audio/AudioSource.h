#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/scene/FieldLoad.h"

namespace eng {

// A sound channel on a scene object.
//
// Play starts `clip` from its beginning (cutting what this source played);
// is-playing stays true until a one-shot's length has passed on the game clock
// (at the first frame whose start is at or past its end), or for ever while
// `loop` is on. Changing `clip` affects the next Play only. Turning `loop` off
// lets the current round finish. Disabling the source or hiding its object
// stops it; with `playOnEnable` it starts whenever it becomes enabled on an
// active object (also when its scene is built). Play on a disabled source or a
// hidden object is refused with a warning.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;  // 0..1
    bool playOnEnable = false;

    static void Fields(FieldSet<AudioSource>& f);

    void Play();
    void Stop();
    bool isPlaying() const;
    // The clip being played ("" path when none).
    const AudioClip& playingClip() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRemove() override;

private:
    friend class AudioSystem;
    // Moves the timeline to `now`: a loop enters its current round, a one-shot
    // that has ended stops. Answers whether it still plays.
    bool Advance(Clock::Ticks now);

    AudioClip playing_;
    bool active_ = false;
    bool deviceLooping_ = false;
    Clock::Ticks end_ = 0;
    AudioDevice::Voice voice_ = 0;
    float deviceVolume_ = 1;
};

}  // namespace eng
