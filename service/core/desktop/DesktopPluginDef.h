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

// One simulated network's own behaviour: how likely a load at each price
// level fills, and how long it takes. Networks without one use the plugin's
// common failChance and loadSeconds.
struct DesktopNetworkDef {
    int network = -99;
    // Per price level [low, medium, high]: the share of loads that fill
    // (0..1). Empty: 1 - failChance at every level.
    std::vector<float> fill;
    float loadSeconds = -1;  // below 0: the common loadSeconds

    static void Fields(eng::FieldSet<DesktopNetworkDef>& f) {
        f.Add("network", &DesktopNetworkDef::network)
            .Add("fill", &DesktopNetworkDef::fill)
            .Add("loadSeconds", &DesktopNetworkDef::loadSeconds);
    }
};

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
    std::vector<DesktopNetworkDef> networkSettings;
    DesktopAdLook look;

    // The share of loads of `network` at `price` that fail, and their time.
    float FailChance(int network, int price) const;
    float LoadSecondsOf(int network) const;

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
            .Add("networkSettings", &DesktopPluginDef::networkSettings)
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
