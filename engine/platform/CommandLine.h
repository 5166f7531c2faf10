#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ScreenshotRequest {
    std::int64_t frame = 0;
    std::string path;
    bool operator==(const ScreenshotRequest&) const = default;
};

// toygarage [--headless] [--frames N] [--dt SECONDS] [--screen WxH] [--data-dir DIR]
//           [--input FILE] [--record FILE] [--screenshot FRAME:PATH]... [--seed N]
//           [--server URL|off] [--log FILE] [--autoplay] [--tour DIR] [--assets DIR]
//           [--draw-every-frame] [--scene NAME]
struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    double dt = 1.0 / 60.0;
    std::optional<std::pair<int, int>> screen;
    std::string dataDir;
    std::string inputFile;
    std::string recordFile;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::uint64_t> seed;
    std::string serverUrl;
    std::string logFile;
    std::string assetsDir;
    bool autoplay = false;
    // Autoplay once through the game, saving a screenshot of every screen into
    // this folder, then quit (implies autoplay).
    std::string tourDir;
    // Headless draws only the frames whose picture is saved; this draws every
    // frame (to compare against, and to time the renderer in a whole run).
    bool drawEveryFrame = false;
    // The first scene by its name in assets/scenes/scenes.json; empty: the first listed.
    std::string scene;
    bool help = false;
};

struct CommandLineResult {
    bool ok = true;
    std::string error;
    AppOptions options;
};

// Pure: reads the arguments after the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
const char* CommandLineUsage();

}  // namespace eng
