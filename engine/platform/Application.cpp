/*
 * Runs the whole program: checks the command line and input script, builds the engine, picks a
 * backend, loads the first scene and loops over frames until something ends the run. User errors
 * go to stderr with an exit code, and those in the arguments or script are caught before the
 * engine exists. The engine is then shared by the callbacks in ApplicationDef, the backend and the
 * frame loop.
 */
#include "engine/platform/Application.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowBackend.h"
#include "engine/scene/Resources.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#ifndef TG_DEFAULT_ASSETS_DIR
#define TG_DEFAULT_ASSETS_DIR ""
#endif

namespace eng {
namespace fs = std::filesystem;

// Tries XDG_DATA_HOME, then the home folder, then a dotted folder in the current one. A variable
// set to an empty string counts as unset.
fs::path DefaultDataDir(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / appName;
    }
    return fs::current_path() / ("." + appName);
}

// The environment variable wins without a check that the folder exists. The next two candidates
// must exist, and the last is answered regardless, leaving RunApplication to report a folder
// without scenes.
fs::path DefaultAssetsDir(const char* argv0) {
    if (const char* env = std::getenv("TOYGARAGE_ASSETS"); env && *env) return env;
    std::error_code ec;
    // Installed next to the program, or the source tree it was built from.
    if (argv0) {
        // Symbolic links are resolved, so starting the program through a link still finds the
        // assets beside the real file.
        fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
        fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside / "scenes", ec)) return beside;
    }
    fs::path built = TG_DEFAULT_ASSETS_DIR;
    if (!built.empty() && fs::is_directory(built, ec)) return built;
    return fs::current_path() / "assets";
}

int RunApplication(int argc, char** argv, ApplicationDef def) {
    // Needs argc of at least 1, since the program name is skipped.
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult cl = ParseCommandLine(args);
    if (!cl.ok) {
        std::fprintf(stderr, "%s: %s\n%s", def.name.c_str(), cl.error.c_str(), CommandLineUsage());
        return 2;
    }
    AppOptions opt = cl.options;
    if (opt.help) {
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    }
    if (!opt.logFile.empty() && !Log::SetFile(opt.logFile)) {
        std::fprintf(stderr, "%s: cannot open log file %s\n", def.name.c_str(),
                     opt.logFile.c_str());
        return 2;
    }

    std::vector<TouchEvent> script;
    if (!opt.inputFile.empty()) {
        FileText text = FileText::Read(opt.inputFile);
        if (!text.ok()) {
            std::fprintf(stderr, "%s: cannot read input script %s: %s\n", def.name.c_str(),
                         opt.inputFile.c_str(), text.error.c_str());
            return 2;
        }
        InputScriptResult parsed = ParseInputScript(text.text);
        if (!parsed.ok) {
            std::fprintf(stderr, "%s: %s: %s\n", def.name.c_str(), opt.inputFile.c_str(),
                         parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.events);
    }

    // Without --seed the clock supplies one. The start line logs it, so a run can be repeated by
    // passing it back.
    std::uint64_t seed = opt.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    EngineDef ed;
    ed.assetsDir = opt.assetsDir.empty() ? DefaultAssetsDir(argv[0]) : fs::path(opt.assetsDir);
    ed.dataDir = opt.dataDir.empty() ? DefaultDataDir(def.name) : fs::path(opt.dataDir);
    ed.seed = seed;
    if (opt.screen) {
        ed.screenWidth = opt.screen->first;
        ed.screenHeight = opt.screen->second;
    }
    ed.platform = std::make_unique<DesktopPlatform>();
    std::error_code ec;
    fs::create_directories(ed.dataDir, ec);
    if (!fs::is_directory(ed.assetsDir / "scenes", ec)) {
        std::fprintf(stderr, "%s: no assets found at %s (use --assets DIR)\n", def.name.c_str(),
                     ed.assetsDir.string().c_str());
        return 1;
    }

    Log::Info("Start: seed " + std::to_string(seed) + ", data " + ed.dataDir.string() +
              ", assets " + ed.assetsDir.string());
    // ed is moved from here; its paths must be read before this line, as the log call above does.
    Engine engine(std::move(ed));
    // Component types have to be known before LoadScene below reads a scene that uses them.
    if (def.registerComponents) def.registerComponents(engine);
    engine.input().SetScript(std::move(script));

    std::ofstream record;
    if (!opt.recordFile.empty()) {
        record.open(opt.recordFile, std::ios::trunc);
        if (!record) {
            std::fprintf(stderr, "%s: cannot write %s\n", def.name.c_str(), opt.recordFile.c_str());
            return 2;
        }
        record << "# FRAME FINGER PHASE X Y\n";
        // The recorder keeps a reference to the local stream, which therefore has to outlive the
        // frame loop.
        engine.input().SetRecorder([&record](std::int64_t frame, const Touch& t) {
            // Stationary lines are implied by the replay; keep the file short.
            if (t.phase == TouchPhase::Stationary) return;
            record << FormatTouchEvent({frame, t}) << '\n';
        });
    }

    // Declared after the engine, so it is destroyed first on every return and may hold references
    // to the engine.
    std::unique_ptr<Backend> backend;
    // Asked even with --headless; the callback gets the options and can decide for itself.
    if (def.makeBackend) backend = def.makeBackend(engine, opt);
    // A window unless told otherwise; without a display, headless (one log line).
    if (!backend && !opt.headless) backend = WindowBackend::Create(engine, opt);
    if (!backend) backend = std::make_unique<HeadlessBackend>(engine, opt);
    // Sound only with a window; headless runs keep the silent timeline.
    if (backend->windowed()) engine.audio().OpenDevice();
    int firstScene = 0;
    if (!opt.scene.empty()) {
        firstScene = engine.SceneIndexOf(opt.scene);
        if (firstScene < 0) {
            std::fprintf(stderr, "%s: no scene '%s' in scenes/scenes.json\n", def.name.c_str(),
                         opt.scene.c_str());
            return 2;
        }
    }
    if (def.onStart) def.onStart(engine, opt);
    engine.LoadScene(firstScene);

    std::int64_t frame = 0;
    while (!engine.quitRequested()) {
        // Checked before the frame runs: --frames 60 runs frames 0 to 59, and --frames 0 loads the
        // scene but steps nothing.
        if (opt.frames && frame >= *opt.frames) break;
        if (!backend->PumpEvents(engine)) break;
        // A quit requested during this step still lets the frame reach EndFrame, so its requested
        // screenshots can be saved.
        engine.StepSeconds(backend->NextFrameSeconds());
        backend->EndFrame(engine);
        ++frame;
    }
    if (def.onStop) def.onStop(engine);
    // Comes after onStop so that preferences changed there are saved too.
    engine.prefs().SaveIfDirty();
    Log::Info("Stop: after " + std::to_string(frame) + " frames");
    return engine.exitCode();
}

}  // namespace eng
