/*
 * Caches loaded clips by path and keeps a list of raw pointers to the sources now playing. A
 * source enters the list through Start and leaves through Stop or Forget, with or without a
 * device. Once a frame the list is walked: each source's timeline is advanced first, and the
 * device is then brought into line with it. The clock thus decides when a sound ends, and the
 * device only follows.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

AudioSystem::~AudioSystem() = default;

AudioClip AudioSystem::LoadClip(std::string_view path, std::string* error) {
    // Every load of a cached path shares one Data object, so the file is read only on the first
    // success.
    if (auto it = clips_.find(path); it != clips_.end()) return AudioClip(it->second);
    auto fail = [&](const std::string& why) {
        std::string line = "Audio: LoadClip: '" + std::string(path) + "': " + why;
        if (error) {
            *error = line;
        } else {
            Log::Error(line);
        }
        // Not cached: a file that appears later is found on the next load.
        auto data = std::make_shared<AudioClip::Data>();
        data->path = std::string(path);
        return AudioClip(std::move(data));
    };
    auto file = engine_.resources().Resolve(path, ResourceKind::Clip);
    if (!file) return fail("no such clip resource");
    auto bytes = Resources::ReadFile(*file);
    if (!bytes) return fail("cannot read " + file->string());
    std::string why;
    auto info = AudioFileInfo::Read(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
        file->extension().string(), why);
    if (!info) return fail(file->string() + ": " + why);

    auto data = std::make_shared<AudioClip::Data>();
    data->path = std::string(path);
    data->file = *file;
    data->length = info->LengthTicks();
    data->sampleRate = info->sampleRate;
    data->channels = info->channels;
    clips_.emplace(std::string(path), data);
    return AudioClip(std::move(data));
}

bool AudioSystem::OpenDevice() {
    std::string why;
    auto device = MixerAudioDevice::Open(why);
    if (!device) {
        Log::Warning("Audio: no audio device (" + why + "); sound is off");
        return false;
    }
    SetDevice(std::move(device));
    return true;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (device_) {
        for (AudioSource* s : playing_)
            device_->Stop(s->voice_);
    }
    // Voice numbers belong to the device that gave them out, so they are cleared before the new
    // device could be handed one.
    for (AudioSource* s : playing_)
        s->voice_ = 0;
    device_ = std::move(device);
}

void AudioSystem::Start(AudioSource& source) {
    if (shutDown_) return;
    // OnFrameBegin also calls Start for a source already listed, which must not be entered twice.
    if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) {
        playing_.push_back(&source);
    }
    if (!device_) return;
    if (source.voice_) device_->Stop(source.voice_);
    // Records what the device was told, so that OnFrameBegin can spot later changes to `loop` and
    // `volume`.
    source.deviceLooping_ = source.loop;
    source.deviceVolume_ = source.volume;
    source.voice_ =
        device_->Play(source.playing_, source.loop, std::clamp(source.volume, 0.0f, 1.0f));
}

void AudioSystem::Stop(AudioSource& source) {
    if (device_ && source.voice_) device_->Stop(source.voice_);
    source.voice_ = 0;
    std::erase(playing_, &source);
}

void AudioSystem::Forget(AudioSource& source) {
    std::erase(playing_, &source);
}

void AudioSystem::OnFrameBegin() {
    Clock::Ticks now = engine_.clock().Now();
    // Copy: stopping a source takes it out of the list.
    auto list = playing_;
    for (AudioSource* s : list) {
        bool wasOneShotOnDevice = !s->deviceLooping_;
        // Saved because Advance moves end_. With end 1000, length 400 and now 1010, Advance sets
        // 1400; only the old 1000 shows that a round has just ended and the sound must be started
        // again.
        Clock::Ticks roundEnd = s->end_;
        if (!s->Advance(now)) {
            // Also halts the device voice, which would repeat on if `loop` was turned off after a
            // looping start.
            Stop(*s);
            continue;
        }
        if (!device_) continue;
        // Looping switched on during a one-shot: the device has stopped, so
        // the next round starts it again.
        if (s->loop && wasOneShotOnDevice && now >= roundEnd) Start(*s);
        // Compares the unclamped values, so the device is called once per change, even for a
        // volume outside 0..1.
        if (s->voice_ && s->deviceVolume_ != s->volume) {
            s->deviceVolume_ = s->volume;
            device_->SetVolume(s->voice_, std::clamp(s->volume, 0.0f, 1.0f));
        }
    }
}

void AudioSystem::OnPause(bool paused) {
    if (device_) device_->Pause(paused);
}

void AudioSystem::OnShutdown() {
    auto list = playing_;
    for (AudioSource* s : list) {
        // Cleared here so that a later AudioSource::Stop returns early.
        s->active_ = false;
        Stop(*s);
    }
    device_.reset();
    shutDown_ = true;
}

}  // namespace eng
