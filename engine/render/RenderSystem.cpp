#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace eng {

static_assert(sizeof(Color32) == sizeof(SDL_Color));

namespace {
// SDL's software blitters are about twice as fast for tinted, blended
// copies in this format as in RGBA byte order.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

RenderSystem::RenderSystem(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine), renderer_(nullptr) {
    SetRenderer(renderer);
    engine_.AddSystem(this);
    xy_.reserve(4096);
    uv_.reserve(4096);
    colors_.reserve(2048);
    indices_.reserve(3072);
}

RenderSystem::~RenderSystem() {
    engine_.RemoveSystem(this);
    SetRenderer(nullptr);
}

void RenderSystem::SetRenderer(SDL_Renderer* renderer) {
    FreeScaled();
    for (auto& [id, g] : gpu_)
        SDL_DestroyTexture(g.texture);
    gpu_.clear();
    renderer_ = renderer;
    software_ = false;
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ =
            (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
}

void RenderSystem::FreeScaled() {
    for (ScaledCopy& c : scaled_)
        SDL_DestroyTexture(c.texture);
    scaled_.clear();
    scaledBytes_ = 0;
    seenBefore_.clear();
    seenNow_.clear();
}

void RenderSystem::OnRender() {
    if (wanted_ && !wanted_() && FrameStandsAlone()) {
        Evict();
        return;
    }
    Draw();
}

bool RenderSystem::FrameStandsAlone() const {
    // The first camera to draw (least depth, first gone live) decides: one
    // that draws over what is there needs the frame before it.
    const Camera* first = nullptr;
    for (const Camera* c : engine_.graphics().cameras())
        if (!first || c->depth < first->depth) first = c;
    return !first || first->clearColor;
}

void RenderSystem::Draw() {
    if (!renderer_) return;
    ++drawn_;
    stats_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    cameras_.clear();
    for (Camera* c : engine_.graphics().cameras())
        cameras_.push_back(c);
    // Increasing depth; equal depths keep the order they went live.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras_.empty()) {
        if (!warnedNoCamera_) {
            Log::Warning("Renderer: no enabled camera; the screen stays black");
            warnedNoCamera_ = true;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (Camera* c : cameras_)
        DrawCamera(*c);
    Evict();
    // A copy not drawn in this frame or the one before goes: sizes that
    // change every frame (a pulsing button) do not pile up.
    std::erase_if(scaled_, [&](const ScaledCopy& c) {
        if (c.lastDraw >= drawn_ - 1) return false;
        SDL_DestroyTexture(c.texture);
        scaledBytes_ -= static_cast<size_t>(c.key.w) * c.key.h * 4;
        return true;
    });
    seenBefore_.swap(seenNow_);
    seenNow_.clear();
}

void RenderSystem::DrawCamera(Camera& camera) {
    ++stats_.cameras;
    const Screen& screen = engine_.screen();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW <= 0 || outH <= 0) return;
    if (camera.clearColor) {
        SetClip({});
        Color32 b = Color32::From(camera.background);
        SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
        SDL_RenderClear(renderer_);
    }
    const float viewHalfH = camera.viewHalfHeight();
    if (viewHalfH <= 0) return;
    // The camera maps the screen's height; the output may be scaled (a
    // window with more pixels than the logical screen).
    const float outScale = screen.height > 0 ? static_cast<float>(outH) / screen.height : 1;
    ppu_ = screen.height * 0.5f / viewHalfH * outScale;
    halfW_ = outW * 0.5f;
    halfH_ = outH * 0.5f;
    Vec3 cam = camera.transform().position();
    camPos_ = {cam.x, cam.y};
    const Rect view{cam.x - halfW_ / ppu_, cam.y - halfH_ / ppu_, outW / ppu_, outH / ppu_};

    sorted_.clear();
    for (Renderer* r : engine_.graphics().renderers()) {
        int layer = r->gameObject().layer();
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        Bounds b = r->bounds();
        // Far behind the camera is not drawn; anything in front is.
        if (b.center.z < cam.z) continue;
        if (!b.Intersects2D(view)) continue;
        sorted_.push_back({r, b.center.z});
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer) {
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        }
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.renderer->serial() < b.renderer->serial();
    });
    for (const Item& item : sorted_)
        DrawRenderer(*item.renderer);
    Flush();
    DrawLetterbox(camera, outW, outH);
}

void RenderSystem::DrawLetterbox(const Camera& camera, int outW, int outH) {
    const float bar = (camera.viewHalfHeight() - camera.orthographicSize) * ppu_;
    if (bar < 0.5f) return;
    const int barPx = static_cast<int>(bar + 0.5f);
    SetClip({});
    Color32 c = Color32::From(camera.letterbox);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_Rect bars[2] = {{0, 0, outW, barPx}, {0, outH - barPx, outW, barPx}};
    SDL_RenderFillRects(renderer_, bars, 2);
}

void RenderSystem::DrawRenderer(Renderer& r) {
    ++stats_.renderers;
    if (r.maskInteraction == MaskInteraction::None) {
        SetClip({});
        r.Emit(*this);
        return;
    }
    SpriteMask* mask = r.ActiveMask();
    ClipRect window;
    if (mask) {
        Rect w = mask->worldRect();
        long x0 = std::lround((w.x - camPos_.x) * ppu_ + halfW_);
        long x1 = std::lround((w.x + w.w - camPos_.x) * ppu_ + halfW_);
        long y0 = std::lround(halfH_ - (w.y + w.h - camPos_.y) * ppu_);
        long y1 = std::lround(halfH_ - (w.y - camPos_.y) * ppu_);
        window = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                  static_cast<int>(y1 - y0), true};
    }
    if (r.maskInteraction == MaskInteraction::VisibleInsideMask) {
        if (!mask || window.w <= 0 || window.h <= 0) return;
        SetClip(window);
        r.Emit(*this);
        return;
    }
    if (!mask) {
        SetClip({});
        r.Emit(*this);
        return;
    }
    // Outside the window: the four bands around it, one after the other.
    const int W = static_cast<int>(halfW_ * 2), H = static_cast<int>(halfH_ * 2);
    bands_ = {{0, 0, W, window.y, true},
              {0, window.y + window.h, W, H - (window.y + window.h), true},
              {0, window.y, window.x, window.h, true},
              {window.x + window.w, window.y, W - (window.x + window.w), window.h, true}};
    for (const ClipRect& band : bands_) {
        if (band.w <= 0 || band.h <= 0) continue;
        SetClip(band);
        r.Emit(*this);
    }
}

void RenderSystem::SetClip(const ClipRect& clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
    if (clip.on) {
        SDL_Rect rect{clip.x, clip.y, std::max(0, clip.w), std::max(0, clip.h)};
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

RenderSystem::GpuTexture* RenderSystem::Upload(const Texture& texture) {
    GpuTexture& g = gpu_[texture.id()];
    g.lastUsed = engine_.clock().FrameCount();
    if (g.texture && g.version == texture.version()) return &g;
    if (!g.texture) {
        g.texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        if (!g.texture) {
            Log::Error("Renderer: cannot make a " + std::to_string(texture.width()) + "x" +
                       std::to_string(texture.height()) + " texture for '" + texture.name() +
                       "': " + SDL_GetError());
            gpu_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(g.texture, texture.filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                             : SDL_ScaleModeLinear);
    const int pitch = texture.width() * 4;
    const std::span<const std::uint8_t> rgba = texture.pixels();
    g.opaque = true;
    for (size_t i = 3; i < rgba.size() && g.opaque; i += 4)
        g.opaque = rgba[i] == 255;
    staging_.resize(rgba.size());
    SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch,
                      kTextureFormat, staging_.data(), pitch);
    SDL_UpdateTexture(g.texture, nullptr, staging_.data(), pitch);
    // Art that never changes is held once, by the renderer; its file is
    // decoded again should the upload be evicted.
    texture.ReleasePixels();
    g.version = texture.version();
    ++stats_.uploads;
    return &g;
}

void RenderSystem::Add(const Quad& quad) {
    const GpuTexture* g = quad.texture ? Upload(*quad.texture) : nullptr;
    if (quad.texture && !g) return;
    SDL_Texture* tex = g ? g->texture : nullptr;
    ++stats_.quads;
    // Corners snap to whole pixels: neighbouring quads (the parts of a
    // nine-slice) then share their edges exactly, with no seam between them.
    std::array<Vec2, 4> xy;
    for (int i = 0; i < 4; ++i) {
        xy[i] = {std::round((quad.corners[i].x - camPos_.x) * ppu_ + halfW_),
                 std::round(halfH_ - (quad.corners[i].y - camPos_.y) * ppu_)};
    }
    // The software renderer rasterises a turned quad as triangles and reads
    // outside its texture (and crashes) where they cross the target's edge,
    // so such a quad is cut to the target first. Upright quads are copied as
    // rectangles, which it clips well.
    const bool upright =
        (xy[0].x == xy[3].x && xy[1].x == xy[2].x && xy[0].y == xy[1].y && xy[2].y == xy[3].y) ||
        (xy[0].y == xy[3].y && xy[1].y == xy[2].y && xy[0].x == xy[1].x && xy[2].x == xy[3].x);
    Rect area = clip_.on ? Rect{static_cast<float>(clip_.x), static_cast<float>(clip_.y),
                                static_cast<float>(clip_.w), static_cast<float>(clip_.h)}
                         : Rect{0, 0, halfW_ * 2, halfH_ * 2};
    const bool inside = std::all_of(xy.begin(), xy.end(), [&](Vec2 p) { return area.Contains(p); });
    if (upright || inside) {
        // An upright quad that is not mirrored is copied as a rectangle.
        const bool plain = upright && xy[3].x < xy[1].x && xy[3].y < xy[1].y &&
                           quad.uv[3].x < quad.uv[1].x && quad.uv[3].y < quad.uv[1].y;
        std::array<Vec2, 4> uv = quad.uv;
        if (plain && tex) {
            if (SDL_Texture* scaled = Scaled(*quad.texture, tex, xy, quad.uv)) {
                tex = scaled;
                uv = {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
            }
        }
        // Opaque texels at full alpha come out the same copied as blended.
        Batch(tex, !(plain && g && g->opaque && quad.color.a == 255));
        const int base = static_cast<int>(colors_.size());
        for (int i = 0; i < 4; ++i) {
            xy_.push_back(xy[i].x);
            xy_.push_back(xy[i].y);
            uv_.push_back(uv[i].x);
            uv_.push_back(uv[i].y);
            colors_.push_back(quad.color);
        }
        // Top-left first: the software renderer then sees an upright quad as a
        // rectangle and copies it exactly instead of rasterising two triangles.
        for (int i : {3, 2, 1, 3, 1, 0})
            indices_.push_back(base + i);
        return;
    }
    Batch(tex, true);
    // Sutherland-Hodgman against the four sides; uv follow linearly.
    std::vector<Vec2>* inXY = &clipXY_[0];
    std::vector<Vec2>* inUV = &clipUV_[0];
    std::vector<Vec2>* outXY = &clipXY_[1];
    std::vector<Vec2>* outUV = &clipUV_[1];
    inXY->assign(xy.begin(), xy.end());
    inUV->assign(quad.uv.begin(), quad.uv.end());
    // Signed distance inside each side.
    auto side = [&](int s, Vec2 p) {
        switch (s) {
            case 0:
                return p.x - area.x;
            case 1:
                return area.x + area.w - p.x;
            case 2:
                return p.y - area.y;
            default:
                return area.y + area.h - p.y;
        }
    };
    for (int s = 0; s < 4 && !inXY->empty(); ++s) {
        outXY->clear();
        outUV->clear();
        const size_t n = inXY->size();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const float di = side(s, (*inXY)[i]), dj = side(s, (*inXY)[j]);
            if (di >= 0) {
                outXY->push_back((*inXY)[i]);
                outUV->push_back((*inUV)[i]);
            }
            if ((di >= 0) != (dj >= 0)) {
                const float t = di / (di - dj);
                outXY->push_back(Vec2::Lerp((*inXY)[i], (*inXY)[j], t));
                outUV->push_back(Vec2::Lerp((*inUV)[i], (*inUV)[j], t));
            }
        }
        std::swap(inXY, outXY);
        std::swap(inUV, outUV);
    }
    if (inXY->size() >= 3) {
        AddFan(inXY->data(), inUV->data(), static_cast<int>(inXY->size()), quad.color);
    }
}

SDL_Texture* RenderSystem::Scaled(const Texture& texture, SDL_Texture* source,
                                  const std::array<Vec2, 4>& xy, const std::array<Vec2, 4>& uv) {
    if (!software_ || texture.filter() != FilterMode::Bilinear) return nullptr;
    // The texel rectangle the software renderer cuts from these uv.
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const int sx = static_cast<int>(uv[3].x * tw), sy = static_cast<int>(uv[3].y * th);
    const int sw = static_cast<int>(uv[1].x * tw - sx), sh = static_cast<int>(uv[1].y * th - sy);
    const int x = static_cast<int>(xy[3].x), y = static_cast<int>(xy[3].y);
    const int w = static_cast<int>(xy[1].x) - x, h = static_cast<int>(xy[1].y) - y;
    if (sw <= 0 || sh <= 0 || (sw == w && sh == h)) return nullptr;
    // The renderer scales the whole rectangle and copies what is on the
    // target, as drawing the copy does, except for a rectangle on the target
    // cut by a clip window: that one it scales only in part.
    const int W = static_cast<int>(halfW_ * 2), H = static_cast<int>(halfH_ * 2);
    const bool onTarget = x >= 0 && y >= 0 && x + w <= W && y + h <= H;
    const bool inClip =
        x >= clip_.x && y >= clip_.y && x + w <= clip_.x + clip_.w && y + h <= clip_.y + clip_.h;
    if (clip_.on && onTarget && !inClip) return nullptr;
    const ScaledKey key{texture.id(), texture.version(), sx, sy, sw, sh, w, h};
    for (ScaledCopy& c : scaled_) {
        if (c.key == key) {
            c.lastDraw = drawn_;
            return c.texture;
        }
    }
    if (std::find(seenBefore_.begin(), seenBefore_.end(), key) == seenBefore_.end()) {
        seenNow_.push_back(key);
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    if (scaledBytes_ + bytes > scaledBudget_) return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // Scaled as the renderer scales a quad it draws: the plain copy, no
    // tint, no blending; tint and blending apply when the copy is drawn.
    Flush();
    const SDL_Rect from{sx, sy, sw, sh};
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const bool made = SDL_RenderCopy(renderer_, source, &from, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    scaled_.push_back({key, copy, drawn_});
    ++stats_.scaledCopiesMade;
    scaledBytes_ += bytes;
    return copy;
}

void RenderSystem::Batch(SDL_Texture* texture, bool blend) {
    if ((texture != batchTexture_ || blend != batchBlend_) && !indices_.empty()) Flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void RenderSystem::AddFan(const Vec2* xy, const Vec2* uv, int count, Color32 color) {
    const int base = static_cast<int>(colors_.size());
    for (int i = 0; i < count; ++i) {
        xy_.push_back(xy[i].x);
        xy_.push_back(xy[i].y);
        uv_.push_back(uv[i].x);
        uv_.push_back(uv[i].y);
        colors_.push_back(color);
    }
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void RenderSystem::Flush() {
    if (indices_.empty()) return;
    ++stats_.batches;
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_,
                                batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometryRaw(renderer_, batchTexture_, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(SDL_Color),
                          uv_.data(), 2 * sizeof(float), static_cast<int>(colors_.size()),
                          indices_.data(), static_cast<int>(indices_.size()), sizeof(int));
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

void RenderSystem::Evict() {
    const std::int64_t frame = engine_.clock().FrameCount();
    for (auto it = gpu_.begin(); it != gpu_.end();) {
        if (frame - it->second.lastUsed > kEvictFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = gpu_.erase(it);
        } else {
            ++it;
        }
    }
}

bool RenderSystem::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    if (!renderer_) return false;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        Log::Error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque whatever the cameras left in the alpha channel.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) const {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) return false;
    if (!WritePng(path, w, h, rgba)) return false;
    Log::Info("Renderer: screenshot of frame " + std::to_string(engine_.clock().FrameCount()) +
              " saved to " + path);
    return true;
}

}  // namespace eng
