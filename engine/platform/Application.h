#pragma once

#include "engine/platform/CommandLine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

// Drives frames: pumps platform events, chooses the frame time and presents.
// The headless backend steps a simulated clock by a fixed frame time.
class Backend {
public:
    virtual ~Backend() = default;
    // Answers false when the user closed the app.
    virtual bool PumpEvents(Engine& engine) = 0;
    virtual double NextFrameSeconds() = 0;
    // After the frame: show it, save requested screenshots.
    virtual void EndFrame(Engine& engine) = 0;
    virtual bool windowed() const = 0;
};

// What the program around the engine supplies.
struct ApplicationDef {
    std::string name = "toygarage";
    // Registers the component types of the libraries above the engine.
    std::function<void(Engine&)> registerComponents;
    // Runs once after the engine exists, before the first scene loads (set up
    // services, autoplay, the server override).
    std::function<void(Engine&, const AppOptions&)> onStart;
    // Makes the drawing/window backend; null or an empty answer: headless.
    std::function<std::unique_ptr<Backend>(Engine&, const AppOptions&)> makeBackend;
    // Runs after the last frame, while the engine still exists.
    std::function<void(Engine&)> onStop;
};

// The default folders.
std::filesystem::path DefaultDataDir(const std::string& appName);
std::filesystem::path DefaultAssetsDir(const char* argv0);

// Parses the command line and runs the app. Exit codes: 0 done, 2 bad
// command line or input script, 1 could not start.
int RunApplication(int argc, char** argv, ApplicationDef def);

}  // namespace eng
