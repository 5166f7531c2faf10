#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// A temporary folder that is removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// An engine over a throw-away assets folder (or the real one), stepped by hand.
struct TestEngineDef {
    std::filesystem::path assetsDir;  // empty: a fresh temporary folder
    std::filesystem::path dataDir;    // empty: in memory
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;
};

class TestEngine {
public:
    explicit TestEngine(TestEngineDef def = {});
    ~TestEngine();

    eng::Engine& operator*() { return *engine_; }
    eng::Engine* operator->() { return engine_.get(); }
    eng::Engine& engine() { return *engine_; }
    const std::filesystem::path& assets() const { return assets_; }
    // Writes a file under the assets folder.
    void WriteAsset(const std::string& relative, const std::string& text) const;

    // One frame of exactly `seconds` (default 1/60).
    void Step(double seconds = 1.0 / 60.0) { engine_->StepSeconds(seconds); }
    void Steps(int frames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i)
            Step(seconds);
    }

private:
    std::unique_ptr<TempDir> tempAssets_;
    std::filesystem::path assets_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testing_support
