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
    if (json.is_discarded()) {
        ctx.Error("not JSON; using the defaults");
        return def;
    }
    eng::FieldSet<DesktopPluginDef> fields;
    Fields(fields);
    fields.Load(def, json, ctx);
    // Values that would break the simulation fall back to the defaults.
    const DesktopPluginDef d;
    if (!(def.loadSeconds >= 0)) def.loadSeconds = d.loadSeconds;
    if (!(def.failChance >= 0 && def.failChance <= 1)) def.failChance = d.failChance;
    if (!(def.bannerHeight > 0 && def.bannerHeight <= 1)) def.bannerHeight = d.bannerHeight;
    if (!(def.bannerAspect > 0)) def.bannerAspect = d.bannerAspect;
    if (!(def.rewardSeconds >= 0)) def.rewardSeconds = d.rewardSeconds;
    if (!(def.autoCloseSeconds > 0)) def.autoCloseSeconds = d.autoCloseSeconds;
    return def;
}

}  // namespace service
