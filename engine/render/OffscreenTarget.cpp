/*
 * Owns a software renderer together with the surface it draws into. Make builds a new pair and
 * swaps it in, and Resize calls it only when needed. After a successful swap, pointers to the old
 * pair are invalid.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace eng {

OffscreenTarget::OffscreenTarget(int width, int height) {
    Make(width, height);
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it draws into the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::Make(int width, int height) {
    // The format the renderer's textures use: blits between them are the fast ones.
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The old pair is released only after this check, so a failed resize keeps the previous target
    // and size.
    if (!renderer) {
        Log::Error(std::string("Renderer: cannot make an offscreen target: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    width_ = width;
    height_ = height;
    return true;
}

bool OffscreenTarget::Resize(int width, int height) {
    if (width == width_ && height == height_ && renderer_) return true;
    return Make(width, height);
}

}  // namespace eng
