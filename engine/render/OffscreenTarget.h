#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// An SDL software renderer drawing into a surface in memory: headless runs,
// tests and benchmarks draw exactly what a window would show, with no
// display.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Null when the target could not be made (logged).
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Makes a new surface of that size; keeps the old one on failure.
    bool Resize(int width, int height);

private:
    bool Make(int width, int height);
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace eng
