/*
 * Turns a JSON text into the settings of the simulated ad network, and answers how often and how
 * slowly one network's loads go. Load fetches the resource text and hands it to Parse, which lays
 * the values over the defaults and then replaces those out of range. The two lookups at the end
 * count on that clean-up, and use the common values where a network has none of its own.
 */
#include "service/core/desktop/DesktopPluginDef.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace service {

DesktopPluginDef DesktopPluginDef::Load(eng::Engine& engine) {
    if (!engine.resources().Exists(kResource, eng::ResourceKind::Text)) return {};
    auto text = engine.resources().LoadText(kResource);
    return text ? Parse(engine, *text, kResource) : DesktopPluginDef{};
}

DesktopPluginDef DesktopPluginDef::Parse(eng::Engine& engine, const std::string& text,
                                         const std::string& file) {
    DesktopPluginDef def;
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    eng::LoadContext ctx(engine, file);
    // With exceptions off, a syntax error comes back as a discarded value, which has to be caught
    // before the fields are read from it.
    if (json.is_discarded()) {
        ctx.Error("not JSON; using the defaults");
        return def;
    }
    eng::FieldSet<DesktopPluginDef> fields;
    Fields(fields);
    fields.Load(def, json, ctx);
    // Values that would break the simulation fall back to the defaults.
    const DesktopPluginDef d;
    // Each test is written as "not in range" so that NaN, for which every comparison is false,
    // also falls back to the default.
    if (!(def.loadSeconds >= 0)) def.loadSeconds = d.loadSeconds;
    if (!(def.failChance >= 0 && def.failChance <= 1)) def.failChance = d.failChance;
    if (!(def.bannerHeight > 0 && def.bannerHeight <= 1)) def.bannerHeight = d.bannerHeight;
    if (!(def.bannerAspect > 0)) def.bannerAspect = d.bannerAspect;
    if (!(def.rewardSeconds >= 0)) def.rewardSeconds = d.rewardSeconds;
    if (!(def.autoCloseSeconds > 0)) def.autoCloseSeconds = d.autoCloseSeconds;
    for (DesktopNetworkDef& n : def.networkSettings) {
        const bool fillOk =
            n.fill.empty() ||
            (n.fill.size() == 3 &&
             std::all_of(n.fill.begin(), n.fill.end(), [](float v) { return v >= 0 && v <= 1; }));
        if (!fillOk) {
            ctx.Error("networkSettings: network " + std::to_string(n.network) +
                      ": fill needs three shares 0..1 (low, medium, high); using failChance");
            n.fill.clear();
        }
        // Negative and NaN times all become -1, the mark LoadSecondsOf reads as "use the common
        // time"; 0 stays valid and means no wait.
        if (!(n.loadSeconds >= 0)) n.loadSeconds = -1;
    }
    return def;
}

namespace {

// The first entry wins when a network is listed twice. The pointer goes into the vector, so it
// holds only while the vector is unchanged.
const DesktopNetworkDef* Find(const std::vector<DesktopNetworkDef>& all, int network) {
    for (const DesktopNetworkDef& n : all)
        if (n.network == network) return &n;
    return nullptr;
}

}  // namespace

// The settings hold fill shares, so the result is the complement: fill {0.2, 0.5, 0.9} at price 2
// gives 1 - 0.9 = 0.1.
float DesktopPluginDef::FailChance(int network, int price) const {
    const DesktopNetworkDef* n = Find(networkSettings, network);
    if (!n || n->fill.size() != 3 || price < 0 || price > 2) return failChance;
    return 1 - n->fill[static_cast<std::size_t>(price)];
}

float DesktopPluginDef::LoadSecondsOf(int network) const {
    const DesktopNetworkDef* n = Find(networkSettings, network);
    return n && n->loadSeconds >= 0 ? n->loadSeconds : loadSeconds;
}

}  // namespace service
