#pragma once

#include "engine/core/EngineSystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Camera;
class Engine;
class Font;
class Renderer;
class Sprite;
class Texture;
struct AnimatorController;
struct SpriteSheet;

// The engine's drawing resources and its list of live renderers.
//
// Resources load by path and are cached for the engine's life. A missing or
// broken resource is reported (through `error` when given, else to the log)
// and replaced: textures and sprites by the magenta placeholder, fonts by the
// default font, controllers by none. Particle systems are advanced here once
// per frame, after the late updates, before anything draws.
class Graphics : public EngineSystem {
public:
    explicit Graphics(Engine& engine);
    ~Graphics() override;

    // "Cars/Body" -> resources/Cars/Body.png (or .jpg).
    std::shared_ptr<Texture> LoadTexture(std::string_view path, std::string* error = nullptr);
    // "Cars/Body" (the whole texture, or as its sidecar Cars/Body.sprite.json
    // says) or "Ui/Icons#play" (a named sprite of the sheet). The engine's
    // own white shapes need no file: "Builtin/Square" (1 unit),
    // "Builtin/Circle" (1 unit across) and "Builtin/RoundedRect" (1 unit,
    // nine-sliced with rounded corners); tint them with the renderer colour.
    std::shared_ptr<Sprite> LoadSprite(std::string_view path, std::string* error = nullptr);
    // "Fonts/Rounded" -> resources/Fonts/Rounded.ttf (.otf, .ttc).
    std::shared_ptr<Font> LoadFont(std::string_view path, std::string* error = nullptr);
    // "Cars/Face" -> resources/Cars/Face.controller.json.
    // The names of a sheet's sub-sprites ("<path>#name"), in name order;
    // empty when the texture has none or is missing.
    std::vector<std::string> SpriteNames(std::string_view texturePath);
    std::shared_ptr<AnimatorController> LoadController(std::string_view path,
                                                       std::string* error = nullptr);
    void ClearCache();

    // The system fonts every text falls back to, in order; found by path
    // the first time text is measured or drawn.
    const std::vector<std::shared_ptr<Font>>& fallbackFonts();
    std::shared_ptr<Font> defaultFont();
    // The sprite of particle systems that set none: a soft white dot.
    const std::shared_ptr<Sprite>& particleSprite();

    // Live renderers, in the order they went live.
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // Live cameras, in the order they went live.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The live camera tagged "MainCamera", else the first live camera.
    Camera* MainCamera() const;

    void OnRender() override;

private:
    template <class T>
    struct Entry {
        std::shared_ptr<T> value;
        std::string error;
    };
    template <class T>
    std::shared_ptr<T> Report(const Entry<T>& e, std::string* error, bool fresh);
    std::shared_ptr<Sprite> MakeBuiltin(std::string_view name);
    const SpriteSheet* SheetFor(const std::string& texturePath, const Texture& texture);

    Engine& engine_;
    std::map<std::string, Entry<Texture>, std::less<>> textures_;
    std::map<std::string, Entry<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets_;
    std::map<std::string, Entry<Font>, std::less<>> fonts_;
    std::map<std::string, Entry<AnimatorController>, std::less<>> controllers_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    bool fallbacksLoaded_ = false;
    std::shared_ptr<Sprite> particleSprite_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
};

// Where the fallback fonts are looked for, in order (system font paths).
const std::vector<std::string>& SystemFontPaths();

}  // namespace eng
