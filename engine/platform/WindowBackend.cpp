/*
 * Runs the engine in an SDL window: it opens the window, turns SDL events into engine input,
 * measures frame time and presents the picture. Create either hands back a complete backend or
 * undoes what it started and returns null, which means running headless. In a frame, PumpEvents
 * settles the size and delivers input, NextFrameSeconds gives the time step, and EndFrame saves
 * screenshots, presents and waits if vsync does not. The engine's screen and the window can each
 * change size, and syncedWidth_ and syncedHeight_ hold the last agreed size, which shows whether
 * the game changed it. Pointer positions are converted to output pixels with y pointing up before
 * they reach pointer_.
 */
#include "engine/platform/WindowBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

namespace eng {

std::unique_ptr<WindowBackend> WindowBackend::Create(Engine& engine, const AppOptions& options) {
    // Touches arrive as touches; SDL must not also turn them into mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Info(std::string("Start: no display (") + SDL_GetError() + "); running headless");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // These two drivers initialise without error but show nothing, so success above does not prove
    // there is a display. The null test comes first because a std::string cannot be built from a
    // null pointer.
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) {
        Log::Info(std::string("Start: video driver '") + driver +
                  "' has no display; running headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Screen& s = engine.screen();
    SDL_Window* window =
        SDL_CreateWindow("Toy Garage", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                         s.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Info(std::string("Start: cannot open a window (") + SDL_GetError() +
                  "); running headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    bool vsync = true;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the second choice and is created without vsync, so EndFrame has to
    // pace the frames itself.
    if (!renderer) {
        vsync = false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        // SDL_GetError is read before the cleanup, since later SDL calls may replace its text.
        Log::Info(std::string("Start: no renderer for the window (") + SDL_GetError() +
                  "); running headless");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // Asking for vsync does not guarantee it, so the flags of the renderer actually obtained
        // decide whether EndFrame sleeps.
        vsync = vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        Log::Info(std::string("Start: window with the ") + info.name + " renderer" +
                  (vsync ? ", vsync" : ", paced to the target frame rate"));
    }
    // The constructor is private, which std::make_unique cannot reach. From here the backend owns
    // the window and renderer, and its destructor releases them.
    return std::unique_ptr<WindowBackend>(
        new WindowBackend(engine, options, window, renderer, vsync));
}

WindowBackend::WindowBackend(Engine& engine, const AppOptions& options, SDL_Window* window,
                             SDL_Renderer* renderer, bool vsync)
    : window_(window),
      sdlRenderer_(renderer),
      vsync_(vsync),
      render_(std::make_unique<RenderSystem>(engine, renderer)),
      screenshots_(options.screenshots) {
    // On a high-DPI display the output can have more pixels than the size the window was asked
    // for, so the engine's screen takes the real size before the first frame.
    SyncScreenSize(engine);
    lastCounter_ = SDL_GetPerformanceCounter();
    frameStart_ = lastCounter_;
}

WindowBackend::~WindowBackend() {
    render_.reset();  // its textures go before the renderer
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Copies the renderer's output size to the engine's screen. A zero size, as left by a failed
// query, is ignored and the screen keeps its old one. The synced size is recorded in either case,
// so PumpEvents does not mistake this change for one made by the game.
void WindowBackend::SyncScreenSize(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Screen& s = engine.screen();
    if (w > 0 && h > 0 && (w != s.width || h != s.height)) s.SetSize(w, h);
    syncedWidth_ = s.width;
    syncedHeight_ = s.height;
}

void WindowBackend::ResizeWindow(int w, int h) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    if (pw <= 0 || ph <= 0) return;
    // SDL sizes windows in points, not pixels. Multiplying before dividing keeps the integer
    // ratio: with 800 points showing 1600 pixels, a width of 1200 gives 1200 * 800 / 1600 = 600
    // points, while 800 / 1600 first would give 0.
    SDL_SetWindowSize(window_, w * ww / pw, h * wh / ph);
}

Vec2 WindowBackend::ToScreen(float x, float y) const {
    // Window points to output pixels; the engine's screen has its origin at
    // the bottom-left.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    float sx = ww > 0 ? static_cast<float>(pw) / ww : 1,
          sy = wh > 0 ? static_cast<float>(ph) / wh : 1;
    // With an 800x600 window and 1600x1200 output, the point (100, 50) becomes (200, 1200 - 100) =
    // (200, 1100).
    return {x * sx, ph - y * sy};
}

void WindowBackend::Handle(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize(engine);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.FocusLost(engine.input());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes from touches are dropped here as well, or one touch
            // would count as both a finger and the mouse.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointer_.MouseButton(
                e.type == SDL_MOUSEBUTTONDOWN,
                ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_.MouseMotion(
                ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pw = 1, ph = 1;
            SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
            // SDL gives finger positions as fractions of the window, so they are scaled by the
            // output size directly instead of going through ToScreen.
            Vec2 p{e.tfinger.x * pw, ph - e.tfinger.y * ph};
            if (e.type == SDL_FINGERDOWN) pointer_.FingerDown(e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERMOTION) pointer_.FingerMotion(e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERUP) pointer_.FingerUp(e.tfinger.fingerId, p);
            break;
        }
        case SDL_KEYDOWN:
            // Without this, holding F5 would keep turning the window.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F5) {
                ResizeWindow(engine.screen().height, engine.screen().width);
                SyncScreenSize(engine);
            } else if (e.key.keysym.sym == SDLK_F12) {
                // Only noted here; EndFrame saves the picture once the frame has been drawn.
                screenshotKey_ = true;
            }
            break;
        default:
            break;
    }
}

bool WindowBackend::PumpEvents(Engine& engine) {
    const Screen& s = engine.screen();
    // A difference here means the game set a new screen size since the last sync. The window must
    // follow before any event is handled, because SyncScreenSize would overwrite the game's size
    // with the old one. The sync after the loop then adopts whatever size the window really got.
    if (s.width != syncedWidth_ || s.height != syncedHeight_) ResizeWindow(s.width, s.height);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quitting returns at once, so pointer events gathered in this pass are not flushed.
        if (e.type == SDL_QUIT) return false;
        Handle(engine, e);
    }
    SyncScreenSize(engine);
    pointer_.Flush(engine.input());
    return true;
}

double WindowBackend::NextFrameSeconds() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / freq;
    lastCounter_ = now;
    // A long stall is cut to a tenth of a second: after a 2 second pause the game advances by 0.1.
    // lastCounter_ has already moved on, so the remainder is dropped and not caught up later.
    return std::clamp(dt, 0.0, 0.1);
}

void WindowBackend::EndFrame(Engine& engine) {
    const std::int64_t frame = engine.clock().FrameCount();
    // Screenshots come before the present, because SDL does not keep the back buffer's contents
    // after it.
    screenshots_.Take(frame, *render_);
    for (const std::string& path : engine.TakeScreenshotRequests())
        render_->SaveScreenshot(path);
    if (screenshotKey_) {
        screenshotKey_ = false;
        render_->SaveScreenshot("screenshot-" + std::to_string(frame) + ".png");
    }
    SDL_RenderPresent(sdlRenderer_);
    if (!vsync_) {
        // Sleep out the rest of the frame at the target rate.
        int fps = engine.clock().TargetFrameRate();
        if (fps <= 0) fps = 60;
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
        double left = 1.0 / fps - spent;
        // At 60 fps with 10 ms spent, about 6.67 ms remain and the delay is 6 ms. Remainders of a
        // millisecond or less are not slept.
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    // Taken after present and sleep, so the next frame's budget starts when this one is fully
    // over.
    frameStart_ = SDL_GetPerformanceCounter();
}

}  // namespace eng
