/*
 * Loads textures, sprites, fonts and animator controllers by path, and keeps the lists of live
 * renderers and cameras. Each load looks in its map first, builds an entry of a value and an error
 * text on a miss, stores it, and hands it out through Report. Failures are stored too, so a bad
 * path is not tried again until ClearCache. Sprites are built on top of textures and their sheets,
 * and controllers ask for sprites in turn. The fallback fonts and the particle sprite are made on
 * first use and outlive ClearCache.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace fs = std::filesystem;

const std::vector<std::string>& SystemFontPaths() {
    // Latin, Cyrillic and Greek first; then the scripts it lacks.
    static const std::vector<std::string> kPaths = {
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    return kPaths;
}

Graphics::Graphics(Engine& engine) : engine_(engine) {}
Graphics::~Graphics() = default;

template <class T>
std::shared_ptr<T> Graphics::Report(const Entry<T>& e, std::string* error, bool fresh) {
    // A caller that passes `error` gets the stored text on every call, cached or not. Without it
    // the text is logged only when the entry is new, so a broken path used each frame does not
    // flood the log. On success `error` is left as it was, so callers should start with an empty
    // string.
    if (!e.error.empty()) {
        if (error) {
            *error = e.error;
        } else if (fresh) {
            Log::Error(e.error);
        }
    }
    return e.value;
}

std::shared_ptr<Texture> Graphics::LoadTexture(std::string_view path, std::string* error) {
    if (auto it = textures_.find(path); it != textures_.end())
        return Report(it->second, error, false);
    Entry<Texture> e;
    std::string p(path);
    // The path is checked before it is resolved, so an unsafe one never reaches the file lookup.
    if (!Resources::IsSafeRelativePath(p)) {
        e.error = "Graphics: bad texture path '" + p + "'; using the placeholder";
    } else if (auto file = engine_.resources().Resolve(p, ResourceKind::Texture)) {
        std::string why;
        e.value = Texture::LoadFile(file->string(), &why);
        if (!e.value) e.error = "Graphics: texture '" + p + "': " + why + "; using the placeholder";
    } else {
        e.error =
            "Graphics: no texture '" + p + "' (resources/" + p + ".png); using the placeholder";
    }
    // The placeholder is cached under the requested path like a real texture; callers tell them
    // apart with placeholder().
    if (!e.value) e.value = Texture::MakePlaceholder(p);
    auto& slot = textures_[p];
    slot = std::move(e);
    return Report(slot, error, true);
}

// Returns the sheet read from the texture's sidecar file, or a default one when there is no
// sidecar, its JSON can't be read or the texture is a placeholder. The result is cached in each
// case, so the pointer is not null. The map owns the sheet, and the pointer dies with ClearCache.
const SpriteSheet* Graphics::SheetFor(const std::string& texturePath, const Texture& texture) {
    if (auto it = sheets_.find(texturePath); it != sheets_.end()) return it->second.get();
    auto sheet = std::make_unique<SpriteSheet>();
    fs::path file = engine_.resources().resourcesDir() / (texturePath + ".sprite.json");
    std::error_code ec;
    if (!texture.placeholder() && fs::is_regular_file(file, ec)) {
        // The texture's size goes to the parser along with the JSON. Errors in the sheet are
        // logged here and do not stop the sprite from loading.
        if (auto json = Resources::ReadJsonFile(file)) {
            *sheet = ParseSpriteSheet(*json, texture.width(), texture.height());
            for (const std::string& e : sheet->errors)
                Log::Error("Graphics: " + file.string() + ": " + e);
        }
    }
    return sheets_.emplace(texturePath, std::move(sheet)).first->second.get();
}

std::vector<std::string> Graphics::SpriteNames(std::string_view texturePath) {
    std::vector<std::string> names;
    std::shared_ptr<Texture> texture = LoadTexture(texturePath);
    // A placeholder stands for a missing texture, so it reports no names.
    if (!texture || texture->placeholder()) return names;
    for (const auto& [name, params] : SheetFor(std::string(texturePath), *texture)->sprites)
        names.push_back(name);
    return names;
}

std::shared_ptr<Sprite> Graphics::LoadSprite(std::string_view path, std::string* error) {
    if (auto it = sprites_.find(path); it != sprites_.end())
        return Report(it->second, error, false);
    std::string full(path);
    // Built-in shapes are handled before the path is split at '#', and they touch neither a
    // texture file nor a sheet. The prefix "Builtin/" is 8 characters, hence substr(8).
    if (full.starts_with("Builtin/")) {
        Entry<Sprite> e;
        e.value = MakeBuiltin(std::string_view(full).substr(8));
        if (!e.value) {
            e.error = "Graphics: no built-in sprite '" + full + "'; using the placeholder";
            SpriteDef def;
            def.texture = Texture::MakePlaceholder(full);
            def.name = full;
            e.value = Sprite::Create(def);
        }
        auto& slot = sprites_[full];
        slot = std::move(e);
        return Report(slot, error, true);
    }
    // "Ui/Icons#play" splits into texture "Ui/Icons" and sub-sprite "play". Without a '#',
    // substr(0, npos) keeps the whole path and the sheet's main parameters apply.
    size_t hash = full.find('#');
    std::string texPath = full.substr(0, hash);
    std::string sub = hash == std::string::npos ? std::string() : full.substr(hash + 1);

    Entry<Sprite> e;
    // Passing texError keeps LoadTexture from logging by itself. The text becomes the sprite's own
    // error, so one missing file is reported once and not twice.
    std::string texError;
    auto texture = LoadTexture(texPath, &texError);
    e.error = texError;
    const SpriteSheet* sheet = SheetFor(texPath, *texture);
    SpriteParams params = sheet->main;
    // The name is looked up only in a real texture; otherwise the texture's error would be
    // replaced by a misleading one about the sheet.
    if (!sub.empty() && !texture->placeholder()) {
        if (auto it = sheet->sprites.find(sub); it != sheet->sprites.end()) {
            params = it->second;
        } else {
            e.error = "Graphics: no sprite '" + sub + "' in the sheet '" + texPath +
                      "'; using the placeholder";
            texture = Texture::MakePlaceholder(full);
            params = {};
        }
    }
    // Parameters meant for the real image do not fit the placeholder's pixels, so it is drawn with
    // the defaults.
    if (texture->placeholder()) params = {};
    SpriteDef def;
    def.texture = texture;
    def.rect = params.rect;
    def.pivot = params.pivot;
    def.pixelsPerUnit = params.pixelsPerUnit;
    def.border = params.border;
    // The sprite is named by the full path including "#name", the same key it is cached under.
    def.name = full;
    e.value = Sprite::Create(std::move(def));
    auto& slot = sprites_[full];
    slot = std::move(e);
    return Report(slot, error, true);
}

std::shared_ptr<Font> Graphics::LoadFont(std::string_view path, std::string* error) {
    if (auto it = fonts_.find(path); it != fonts_.end()) return Report(it->second, error, false);
    Entry<Font> e;
    std::string p(path);
    auto file = Resources::IsSafeRelativePath(p)
                    ? engine_.resources().Resolve(p, ResourceKind::Font)
                    : std::nullopt;
    if (file) {
        std::string why;
        e.value = Font::Open(file->string(), p, &why);
        if (!e.value) e.error = "Graphics: font '" + p + "': " + why + "; using the default font";
    } else {
        e.error = "Graphics: no font '" + p + "' (resources/" + p + ".ttf); using the default font";
    }
    // defaultFont() is null when no system font could be opened, so the result, and the cached
    // entry, can be null here.
    if (!e.value) e.value = defaultFont();
    auto& slot = fonts_[p];
    slot = std::move(e);
    return Report(slot, error, true);
}

std::shared_ptr<AnimatorController> Graphics::LoadController(std::string_view path,
                                                             std::string* error) {
    if (auto it = controllers_.find(path); it != controllers_.end()) {
        return Report(it->second, error, false);
    }
    Entry<AnimatorController> e;
    std::string p(path);
    fs::path file = engine_.resources().resourcesDir() / (p + ".controller.json");
    std::error_code ec;
    if (!Resources::IsSafeRelativePath(p) || !fs::is_regular_file(file, ec)) {
        e.error =
            "Graphics: no animator controller '" + p + "' (resources/" + p + ".controller.json)";
    } else if (auto json = Resources::ReadJsonFile(file)) {
        // The sprite loader passes no `error`, so a sprite that fails for the first time is logged
        // while the controller is parsed. These loads fill the sprite and texture maps before the
        // controller's own slot is taken below.
        auto parsed = ParseAnimatorController(
            *json, p, [this](const std::string& s) { return LoadSprite(s); });
        // Parse errors are logged one by one even when a controller comes back; the entry gets an
        // error only when there is none to use.
        for (const std::string& why : parsed.errors) {
            Log::Error("Graphics: " + file.string() + ": " + why);
        }
        e.value = parsed.controller;
        if (!e.value) e.error = "Graphics: animator controller '" + p + "' is unusable";
    } else {
        e.error = "Graphics: animator controller '" + p + "' is not valid JSON";
    }
    auto& slot = controllers_[p];
    slot = std::move(e);
    return Report(slot, error, true);
}

// Resources still held elsewhere through shared_ptr stay alive, but a later load of the same path
// makes a new object. Sheets have no other owner and are destroyed here.
void Graphics::ClearCache() {
    textures_.clear();
    sprites_.clear();
    sheets_.clear();
    fonts_.clear();
    controllers_.clear();
}

const std::vector<std::shared_ptr<Font>>& Graphics::fallbackFonts() {
    if (fallbacksLoaded_) return fallbacks_;
    // Set before the search, so the files are looked for only once even if none of them opens.
    fallbacksLoaded_ = true;
    std::string missing;
    for (const std::string& file : SystemFontPaths()) {
        std::error_code ec;
        std::string why;
        std::shared_ptr<Font> f =
            fs::is_regular_file(file, ec) ? Font::Open(file, file, &why) : nullptr;
        if (f) {
            fallbacks_.push_back(std::move(f));
        } else {
            // Collects both absent files and those that fail to open. With no font at all this is
            // an error, with some of them only a warning.
            missing += (missing.empty() ? "" : ", ") + file;
        }
    }
    if (fallbacks_.empty()) {
        Log::Error(
            "Graphics: no system font found (install fonts-noto-core and fonts-dejavu-core); "
            "text is not drawn");
    } else if (!missing.empty()) {
        Log::Warning("Graphics: fonts not found, some scripts may not draw: " + missing);
    }
    return fallbacks_;
}

std::shared_ptr<Font> Graphics::defaultFont() {
    const auto& f = fallbackFonts();
    return f.empty() ? nullptr : f.front();
}

const std::shared_ptr<Sprite>& Graphics::particleSprite() {
    if (particleSprite_) return particleSprite_;
    TextureDef def;
    def.width = 32;
    def.height = 32;
    def.name = "particle";
    auto tex = std::make_shared<Texture>(def);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Distance from the centre in units of the radius, taken at the pixel's middle so the
            // dot is symmetric. Alpha is 1 at the centre and 0 from the rim outwards.
            float dx = (x + 0.5f - 16) / 16, dy = (y + 0.5f - 16) / 16;
            float a = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            // The smoothstep curve a * a * (3 - 2a) flattens both ends, so the dot has no visible
            // peak or rim: 0.5 stays 0.5, while 0.25 drops to about 0.16.
            tex->SetPixel(x, y, {255, 255, 255, Color::ToByte(a * a * (3 - 2 * a))});
        }
    }
    SpriteDef sd;
    sd.texture = tex;
    // 32 pixels at 32 pixels per unit make the dot one world unit across.
    sd.pixelsPerUnit = 32;
    sd.name = "particle";
    particleSprite_ = Sprite::Create(sd);
    return particleSprite_;
}

std::shared_ptr<Sprite> Graphics::MakeBuiltin(std::string_view name) {
    // Coverage of a shape at a pixel, sampled 4 x 4 for smooth edges.
    auto paint = [](int size, auto inside) {
        TextureDef def;
        def.width = size;
        def.height = size;
        def.fill = {255, 255, 255, 0};
        auto tex = std::make_shared<Texture>(def);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        // Samples sit at 0.125, 0.375, 0.625 and 0.875 within the pixel on both
                        // axes.
                        hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
                    }
                }
                // Sixteen hits give alpha 255 and eight give 127. The colour stays white even at
                // alpha 0, so smoothing an edge does not bring in a dark fringe.
                tex->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(hits * 255 / 16)});
            }
        }
        return tex;
    };
    SpriteDef def;
    def.name = "Builtin/" + std::string(name);
    if (name == "Square") {
        def.texture = paint(8, [](float, float) { return true; });
        // Point filtering keeps the square's edges hard when it is scaled up.
        def.texture->SetFilter(FilterMode::Point);
        def.pixelsPerUnit = 8;
    } else if (name == "Circle") {
        def.texture = paint(128, [](float x, float y) {
            float dx = x - 64, dy = y - 64;
            return dx * dx + dy * dy <= 64.0f * 64.0f;
        });
        def.pixelsPerUnit = 128;
    } else if (name == "RoundedRect") {
        static constexpr float kSize = 64, kRadius = 24;
        def.texture = paint(64, [](float x, float y) {
            // Clamping finds the nearest point of the inner square from 24 to 40, and the pixel is
            // inside if that point is within the radius. At (10, 30) the nearest is (24, 30), 14
            // away, so it is filled; at (1, 1) it is (24, 24), about 32.5 away, so it is not.
            float cx = std::clamp(x, kRadius, kSize - kRadius);
            float cy = std::clamp(y, kRadius, kSize - kRadius);
            float dx = x - cx, dy = y - cy;
            return dx * dx + dy * dy <= kRadius * kRadius;
        });
        def.pixelsPerUnit = 64;
        // The border equals the corner radius, so each rounded corner lies wholly in a corner
        // slice and keeps its shape when the middle stretches.
        def.border = {kRadius, kRadius, kRadius, kRadius};
    } else {
        return nullptr;
    }
    return Sprite::Create(def);
}

void Graphics::AddRenderer(Renderer* renderer) {
    // Adding twice has no effect, so a renderer is listed once and one removal is enough. The
    // pointers are not owned: a renderer must be removed before it is destroyed.
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) {
        renderers_.push_back(renderer);
    }
}

void Graphics::RemoveRenderer(Renderer* renderer) {
    std::erase(renderers_, renderer);
}

void Graphics::AddCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) {
        cameras_.push_back(camera);
    }
}

void Graphics::RemoveCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

Camera* Graphics::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        // The first tagged camera in the list wins; with no live camera the result is null.
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Graphics::OnRender() {
    const float dt = engine_.clock().DeltaTime();
    for (Renderer* r : renderers_) {
        // Only particle systems need a step per frame; other renderers are skipped.
        if (auto* ps = dynamic_cast<ParticleSystem*>(r)) ps->Simulate(dt);
    }
}

}  // namespace eng
