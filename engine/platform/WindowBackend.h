#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotQueue.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

// Keys of the desktop window.
struct WindowKeys {
    static constexpr const char* kRotate = "F5";       // landscape <-> portrait
    static constexpr const char* kScreenshot = "F12";  // saves screenshot-<frame>.png
};

// A resizable desktop window on the real clock. The mouse is finger 0 and
// touch screens give fingers 1 and up; losing focus cancels every held
// touch. F5 turns the screen between landscape and portrait (as a phone
// does, changing the screen size and orientation code); F12 saves a
// screenshot. A size the game sets on the engine's screen (an autoplay tour
// turning it) resizes the window. Frames are paced by vsync, or slept to the
// clock's target frame rate when vsync is not available.
class WindowBackend : public Backend {
public:
    // Null (one log line) when there is no display or no window can open.
    static std::unique_ptr<WindowBackend> Create(Engine& engine, const AppOptions& options);
    ~WindowBackend() override;

    bool PumpEvents(Engine& engine) override;
    double NextFrameSeconds() override;
    void EndFrame(Engine& engine) override;
    bool windowed() const override { return true; }

private:
    WindowBackend(Engine& engine, const AppOptions& options, SDL_Window* window,
                  SDL_Renderer* renderer, bool vsync);
    void Handle(Engine& engine, const SDL_Event& e);
    void SyncScreenSize(Engine& engine);
    // Resizes the window to `w` x `h` output pixels.
    void ResizeWindow(int w, int h);
    Vec2 ToScreen(float x, float y) const;

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    bool vsync_;
    std::unique_ptr<RenderSystem> render_;
    ScreenshotQueue screenshots_;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t frameStart_ = 0;
    bool screenshotKey_ = false;
    int syncedWidth_ = 0, syncedHeight_ = 0;  // the screen as last taken from the window
    PointerEvents pointer_;
};

}  // namespace eng
