#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Camera;
class Engine;

// Draws every live renderer through every enabled camera into an SDL
// renderer (a window's, or a software renderer over an offscreen surface),
// once per frame in the engine's render pass. Quads are batched per texture
// and clip; textures are uploaded when first drawn and whenever their pixels
// changed, and let go after a while unused.
class RenderSystem : public EngineSystem, private QuadSink {
public:
    struct Stats {
        int cameras = 0;
        int renderers = 0;
        int quads = 0;
        int batches = 0;
        int uploads = 0;
        int scaledCopiesMade = 0;
    };

    // Joins `engine`'s frame; `renderer` stays the caller's.
    RenderSystem(Engine& engine, SDL_Renderer* renderer);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Switches to another SDL renderer (a resized target); textures made for
    // the old one are freed first, so call this before destroying it.
    void SetRenderer(SDL_Renderer* renderer);

    // Draws the frame, unless a draw filter says it is not wanted.
    void OnRender() override;
    // Draws now.
    void Draw();
    // Asked in every render pass whether this frame is wanted; null (the
    // default) draws every frame. Headless runs draw only the frames whose
    // picture is saved: the game never reads the target back otherwise. A
    // frame whose first camera draws over the last frame is drawn anyway.
    void SetDrawFilter(std::function<bool()> wanted) { wanted_ = std::move(wanted); }
    // Frames drawn since this system was made.
    std::int64_t framesDrawn() const { return drawn_; }
    const Stats& stats() const { return stats_; }

    // The last drawn frame as RGBA rows, top row first.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // Writes the last drawn frame as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path) const;

    // Frames of the game (drawn or not) a texture may go undrawn before its
    // upload is freed.
    static constexpr int kEvictFrames = 300;
    // The most memory the software renderer's scaled copies hold; past it a
    // quad is scaled as it is drawn.
    static constexpr size_t kScaledCopyBytes = size_t{48} << 20;
    // 0 scales every quad as it is drawn (tests compare the two ways).
    void SetScaledCopyBudget(size_t bytes) { scaledBudget_ = bytes; }
    // Scaled copies held now, and their bytes. A copy is made when a quad is
    // drawn at the same size in two drawn frames in a row.
    int scaledCopies() const { return static_cast<int>(scaled_.size()); }
    size_t scaledCopyBytes() const { return scaledBytes_; }

private:
    // Covers what a camera shows above and below its content (see Camera).
    void DrawLetterbox(const Camera& camera, int outW, int outH);

    struct Item {
        Renderer* renderer;
        float z;
    };
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
        bool opaque = false;  // every pixel's alpha is 255
    };
    // A texture's rectangle scaled to the size it is drawn at, once, for
    // the software renderer, which otherwise rescales it in every frame.
    struct ScaledKey {
        std::uint32_t id = 0;
        std::uint64_t version = 0;
        int sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle, texels
        int w = 0, h = 0;                    // drawn size, pixels
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledCopy {
        ScaledKey key;
        SDL_Texture* texture = nullptr;
        std::int64_t lastDraw = 0;
    };
    struct ClipRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool on = false;
        bool operator==(const ClipRect&) const = default;
    };

    // No pixel of the frame depends on the frame before.
    bool FrameStandsAlone() const;
    void DrawCamera(Camera& camera);
    void DrawRenderer(Renderer& r);
    void Add(const Quad& quad) override;
    // Appends a convex polygon (pixel corners and their uv) as a triangle fan.
    void AddFan(const Vec2* xy, const Vec2* uv, int count, Color32 color);
    float pixelsPerUnit() const override { return ppu_; }
    // Null (logged) when the renderer cannot take it.
    GpuTexture* Upload(const Texture& texture);
    // The scaled copy standing in for an upright, unmirrored quad from
    // `xy[3]` (top left) to `xy[1]`, or null where the quad is drawn as it is.
    SDL_Texture* Scaled(const Texture& texture, SDL_Texture* source, const std::array<Vec2, 4>& xy,
                        const std::array<Vec2, 4>& uv);
    // Starts a new batch unless texture and blending stay the same.
    void Batch(SDL_Texture* texture, bool blend);
    void SetClip(const ClipRect& clip);
    void Flush();
    void Evict();
    void FreeScaled();

    Engine& engine_;
    SDL_Renderer* renderer_;
    // A software renderer that can draw into textures: scaled copies pay.
    bool software_ = false;
    Stats stats_;
    std::unordered_map<std::uint32_t, GpuTexture> gpu_;
    std::int64_t drawn_ = 0;
    std::function<bool()> wanted_;
    bool warnedNoCamera_ = false;

    // Per camera.
    Vec2 camPos_;
    float ppu_ = 1;
    float halfW_ = 0, halfH_ = 0;
    // The batch being built.
    SDL_Texture* batchTexture_ = nullptr;
    bool batchBlend_ = true;
    ClipRect clip_;
    std::vector<float> xy_;
    std::vector<Color32> colors_;
    std::vector<float> uv_;
    std::vector<int> indices_;
    // Reused every frame.
    std::vector<Camera*> cameras_;
    std::vector<Item> sorted_;
    std::vector<ClipRect> bands_;
    std::vector<Vec2> clipXY_[2], clipUV_[2];  // a turned quad cut to the target
    std::vector<std::uint8_t> staging_;        // texture pixels converted for upload
    std::vector<ScaledCopy> scaled_;
    // Scaled quads drawn without a copy in the last drawn frame and in this
    // one: a copy is made the second time in a row, so a size drawn once (a
    // headless run's single saved frame of a scene, a pulsing button) holds
    // no memory.
    std::vector<ScaledKey> seenBefore_, seenNow_;
    size_t scaledBytes_ = 0;
    size_t scaledBudget_ = kScaledCopyBytes;
};

}  // namespace eng
