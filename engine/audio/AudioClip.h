#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/FieldLoad.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

// A sound loaded by resource path ("Sound/BG/Start" names
// resources/Sound/BG/Start.wav or .ogg). Clips are shared values: copies refer
// to the same loaded sound. An empty clip (none set, or a missing or broken
// file) has length 0 and plays silently.
class AudioClip {
public:
    struct Data {
        std::string path;            // resource path as asked for
        std::filesystem::path file;  // empty when missing
        Clock::Ticks length = 0;
        int sampleRate = 0;
        int channels = 0;
    };

    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    bool empty() const { return !data_ || data_->length <= 0; }
    // The resource path it was loaded from ("" for none).
    const std::string& path() const;
    const std::filesystem::path& file() const;
    Clock::Ticks lengthTicks() const { return data_ ? data_->length : 0; }
    double length() const { return Clock::ToSeconds(lengthTicks()); }

    bool operator==(const AudioClip& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<const Data> data_;
};

// Scene data names a clip by resource path: "clip": "Sound/Other/Hammer"
// (null or "" for none). A missing clip is a logged error; the field is empty.
template <>
struct FieldTraits<AudioClip> {
    static bool Load(const nlohmann::json& j, AudioClip& out, LoadContext& ctx, std::string& why);
};

}  // namespace eng
