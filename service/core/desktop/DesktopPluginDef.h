#pragma once

#include "engine/scene/FieldLoad.h"
#include "service/core/desktop/DesktopAdLook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace service {

// The desktop plugin's simulated ad network and device answers. The values
// live in the resource "Zelo/DesktopPlugin"; these are the defaults.
struct DesktopPluginDef {
    // Which plugin the app makes: "desktop" (this one), or "null" (one that
    // never answers anything, to try a hanging plugin).
    static constexpr const char* kNullPlugin = "null";
    std::string plugin = "desktop";
    float loadSeconds = 1.5f;  // from Load to its answer (game time)
    float failChance = 0.2f;   // share of loads that fail
    // Codes a failed load reports, picked at random.
    std::vector<int> failCodes = {3, 2, 0};
    float bannerHeight = 0.12f;  // banner strip height, share of the screen height
    float bannerAspect = 6.4f;   // banner width / height (at most the screen width)
    float rewardSeconds = 5.0f;  // watching time that earns the reward
    // Full-screen ads close by themselves after this long when nobody can
    // close them (no interactive presentation, e.g. headless runs).
    float autoCloseSeconds = 6.0f;
    std::vector<int> networks = {3, 4, 5, 6, 7, 8};  // networks the plugin has
    int clientType = 0;
    std::string bundleCode = "1";
    std::string installReferrer = "utm_source=desktop&utm_medium=organic";
    std::uint64_t seed = 0;  // 0: a new random sequence every run
    DesktopAdLook look;

    static void Fields(eng::FieldSet<DesktopPluginDef>& f) {
        f.Add("plugin", &DesktopPluginDef::plugin)
            .Add("loadSeconds", &DesktopPluginDef::loadSeconds)
            .Add("failChance", &DesktopPluginDef::failChance)
            .Add("failCodes", &DesktopPluginDef::failCodes)
            .Add("bannerHeight", &DesktopPluginDef::bannerHeight)
            .Add("bannerAspect", &DesktopPluginDef::bannerAspect)
            .Add("rewardSeconds", &DesktopPluginDef::rewardSeconds)
            .Add("autoCloseSeconds", &DesktopPluginDef::autoCloseSeconds)
            .Add("networks", &DesktopPluginDef::networks)
            .Add("clientType", &DesktopPluginDef::clientType)
            .Add("bundleCode", &DesktopPluginDef::bundleCode)
            .Add("installReferrer", &DesktopPluginDef::installReferrer)
            .Add("seed", &DesktopPluginDef::seed)
            .Add("look", &DesktopPluginDef::look);
    }

    static constexpr const char* kResource = "Zelo/DesktopPlugin";
    // The values of kResource over the defaults. A missing resource gives the
    // defaults; bad values are logged and keep their defaults.
    static DesktopPluginDef Load(eng::Engine& engine);
    // Parses one JSON text over the defaults (pure; errors are logged).
    static DesktopPluginDef Parse(eng::Engine& engine, const std::string& text,
                                  const std::string& file);
};

}  // namespace service
