/*
 * Gives a clip's paths and reads a clip field from scene JSON, loading the sound through the
 * engine's audio system.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

const std::string& AudioClip::path() const {
    // Returned by reference, so the empty value must outlive the call.
    static const std::string none;
    return data_ ? data_->path : none;
}

const std::filesystem::path& AudioClip::file() const {
    static const std::filesystem::path none;
    return data_ ? data_->file : none;
}

bool FieldTraits<AudioClip>::Load(const nlohmann::json& j, AudioClip& out, LoadContext& ctx,
                                  std::string& why) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) {
        why = "expected a clip's resource path";
        return false;
    }
    std::string path = j.get<std::string>();
    if (path.empty()) {
        out = {};
        return true;
    }
    std::string error;
    out = ctx.engine().audio().LoadClip(path, &error);
    // The clip stays empty (silent); the line names where it was asked for.
    if (!error.empty()) ctx.Error(error);
    // A clip that fails to load still counts as a field read; only a wrong JSON type returns
    // false.
    return true;
}

}  // namespace eng
