// service_ui_pictures OUTDIR [--all-languages | --ads | --settings] [--server URL]
//
// Runs the game headless with the service UI and writes its pictures into
// OUTDIR (see docs/service-ui.md); exits 1 when a check on the way failed.
// Without --server the center runs offline (the same start every run).
// --ads photographs the own-network ad layouts instead (AdPictureRun);
// --settings plays the settings screen from the menu (SettingsRun).

#include "AdPictureRun.h"
#include "PictureRun.h"
#include "SettingsRun.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/GameComponents.h"
#include "service/ServiceComponents.h"
#include "service/net/NetSettings.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// 0 when the run finished with every check passed; else 1, the failures told.
template <class Run>
int Verdict(const Run* run) {
    if (run && run->passed()) return 0;
    std::cerr << "service_ui_pictures: "
              << (run && run->done() ? "checks failed" : "did not finish") << "\n";
    if (run) {
        for (const std::string& f : run->failures())
            std::cerr << "  " << f << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    auto usage = [] {
        std::cerr << "usage: service_ui_pictures OUTDIR [--all-languages | --ads | --settings] "
                     "[--server URL]\n";
        return 2;
    };
    if (argc < 2) return usage();
    const std::filesystem::path out = argv[1];
    bool all = false;
    bool ads = false;
    bool settings = false;
    std::string server = "off";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--all-languages") {
            all = true;
        } else if (a == "--ads") {
            ads = true;
        } else if (a == "--settings") {
            settings = true;
        } else if (a == "--server" && i + 1 < argc) {
            server = argv[++i];
        } else {
            return usage();
        }
    }
    std::filesystem::create_directories(out);
    const std::filesystem::path data = out / "data";
    std::filesystem::remove_all(data);

    // Every frame drawn: the run asks for its shots at the end of a frame,
    // after the headless backend decided whether to draw it.
    std::vector<std::string> args = {argv[0],      "--headless",  "--frames",          "20000",
                                     "--seed",     "7",           "--screen",          "1280x720",
                                     "--data-dir", data.string(), "--draw-every-frame"};
    std::vector<char*> cargs;
    for (std::string& a : args)
        cargs.push_back(a.data());

    std::unique_ptr<uipictures::StepRun> run;
    std::unique_ptr<uipictures::AdPictureRun> adRun;
    eng::ApplicationDef def;
    def.name = "service_ui_pictures";
    def.registerComponents = [](eng::Engine& engine) {
        service::RegisterServiceComponents(engine.registry());
        game::RegisterGameComponents(engine.registry());
    };
    def.onStart = [&](eng::Engine& engine, const eng::AppOptions&) {
        // The real service center; with no server the same start every run.
        service::NetSettings::SetServerOverride(server);
        if (ads) {
            adRun = std::make_unique<uipictures::AdPictureRun>(engine, out);
            engine.AddSystem(adRun.get());
            return;
        }
        if (settings) {
            run = std::make_unique<uipictures::SettingsRun>(engine, out);
        } else {
            run = std::make_unique<uipictures::PictureRun>(engine, out, all);
        }
        engine.AddSystem(run.get());
    };
    def.onStop = [&](eng::Engine& engine) {
        if (run) engine.RemoveSystem(run.get());
        if (adRun) engine.RemoveSystem(adRun.get());
    };
    const int code =
        eng::RunApplication(static_cast<int>(cargs.size()), cargs.data(), std::move(def));
    std::filesystem::remove_all(data);
    if (code != 0) return code;
    return ads ? Verdict(adRun.get()) : Verdict(run.get());
}
