#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioSource;
class Engine;

// Clips and the timeline of every playing source. Without a device (headless,
// tests, or no audio device could be opened) this is the null backend: clips
// still have their lengths and one-shots end on the game clock.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // Loads a clip once per path. A missing or unreadable file gives an empty
    // clip and an error: logged, or put in `error` when one is given.
    AudioClip LoadClip(std::string_view path, std::string* error = nullptr);

    // Opens the SDL_mixer device. On failure logs one line and stays silent.
    bool OpenDevice();
    // Plays through `device` from now on (null: silent). Sources that are
    // playing keep their timeline and are heard from their next Play.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    bool hasDevice() const { return device_ != nullptr; }

    size_t PlayingCount() const { return playing_.size(); }

    void OnFrameBegin() override;
    void OnPause(bool paused) override;
    void OnShutdown() override;

private:
    friend class AudioSource;
    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    void Forget(AudioSource& source);

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, std::shared_ptr<const AudioClip::Data>, std::less<>> clips_;
    std::vector<AudioSource*> playing_;
    bool shutDown_ = false;
};

}  // namespace eng
