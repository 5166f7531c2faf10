/*
 * Playback is kept as an end time on the game clock, which Play sets, isPlaying compares and
 * Advance moves on each frame, while AudioSystem is told of starts and stops after the state has
 * changed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

void AudioSource::Fields(FieldSet<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip)
        .Add("loop", &AudioSource::loop)
        .Add("volume", &AudioSource::volume)
        .Add("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: Play: '" + gameObject().Path() +
                     "' is disabled or hidden; not played");
        return;
    }
    // Comes before the empty check, so playing an empty clip still cuts the old sound.
    Stop();
    if (clip.empty()) return;  // silent; a missing clip was logged when loaded
    playing_ = clip;
    active_ = true;
    end_ = engine().clock().Now() + clip.lengthTicks();
    engine().audio().Start(*this);
}

void AudioSource::Stop() {
    if (!active_) return;
    active_ = false;
    engine().audio().Stop(*this);
}

bool AudioSource::isPlaying() const {
    return active_ && (loop || engine().clock().Now() < end_);
}

bool AudioSource::Advance(Clock::Ticks now) {
    if (!active_) return false;
    Clock::Ticks length = playing_.lengthTicks();
    if (now >= end_ && loop && length > 0) {
        // The + 1 puts the end past `now` even on an exact hit: with end 100, length 50 and now
        // 230 it adds (130 / 50 + 1) * 50 = 150, giving 250.
        end_ += ((now - end_) / length + 1) * length;
    }
    if (now >= end_) active_ = false;
    return active_;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnRemove() {
    active_ = false;
    engine().audio().Forget(*this);
}

}  // namespace eng
