#pragma once

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/input/Input.h"
#include "engine/picking/Picking.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefs.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class AudioSystem;
class HttpClient;
class Behaviour;
class GameObject;
class Graphics;
class Physics2D;

struct EngineDef {
    std::filesystem::path assetsDir;  // holds resources/ and scenes/
    std::filesystem::path dataDir;    // holds prefs.json; empty: in memory only
    std::uint64_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::unique_ptr<IPlatform> platform;  // null: a recording platform
};

// The engine instance: owns the scene objects, the clock, the frame loop and
// every engine service. One is current at a time (tests make their own).
class Engine {
public:
    explicit Engine(EngineDef def);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; every game and service object reaches it from here.
    static Engine& Get();
    static Engine* TryGet();

    // --- frame loop ---------------------------------------------------------
    // Runs one frame of `frameTicks` of game time.
    void Step(Clock::Ticks frameTicks);
    void StepSeconds(double seconds) { Step(Clock::ToTicks(seconds)); }
    // Runs `frames` frames of `seconds` each.
    void Run(int frames, double seconds);
    void SetPaused(bool paused);
    bool paused() const { return clock_.Paused(); }
    // Ends the run after this frame; the program exits with the highest code
    // asked for (a run that found a fault stays failed).
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = std::max(exitCode_, exitCode);
    }
    int exitCode() const { return exitCode_; }
    // Asks for a PNG of this frame once it is drawn. The drawing backend takes
    // the requests after the frame; with nothing drawing they are dropped.
    void RequestScreenshot(std::string path) { screenshotRequests_.push_back(std::move(path)); }
    bool screenshotRequested() const { return !screenshotRequests_.empty(); }
    std::vector<std::string> TakeScreenshotRequests() {
        return std::exchange(screenshotRequests_, {});
    }
    bool quitRequested() const { return quitRequested_; }
    bool inFrame() const { return inFrame_; }

    // --- objects ------------------------------------------------------------
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Ends the object and its descendants at the end of the frame; they are
    // hidden at once.
    void Destroy(GameObject* object);
    // Roots of the current scene and the persistent objects, in creation order.
    std::vector<GameObject*> Roots() const;
    // First object with this name anywhere (active or not), or a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    size_t ObjectCount() const { return objects_.size(); }

    // Runs the creation hooks of components attached with create=false,
    // in the order given, then enables those on active objects.
    void CompleteCreation(const std::vector<Component*>& components);

    // --- scenes and templates -----------------------------------------------
    // Loads scene `index` of assets/scenes/scenes.json at the end of the frame
    // (at once when called outside a frame). Non-persistent objects go.
    void LoadScene(int index);
    int sceneIndex() const { return sceneIndex_; }
    int SceneCount() const;
    // The index of a scene by its name in scenes.json; -1 when not listed.
    int SceneIndexOf(const std::string& name) const;
    // Builds a template at a world pose under `parent` (may be null).
    GameObject* Instantiate(const std::string& templatePath, Vec3 position = {}, Quat rotation = {},
                            Transform* parent = nullptr);

    // --- services -----------------------------------------------------------
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    MainThreadQueue& mainThreadQueue() { return queue_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    ComponentRegistry& registry() { return registry_; }
    Prefs& prefs() { return prefs_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    SequenceScheduler& scheduler() { return scheduler_; }
    IPlatform& platform() { return *platform_; }
    // Engine-owned systems; they outlive every component.
    AudioSystem& audio() { return *audio_; }
    // Drawing resources and the live renderers.
    Graphics& graphics() { return *graphics_; }
    Physics2D& physics2D() { return *physics2D_; }
    HttpClient& http() { return *http_; }
    // Ray casts against the live box colliders.
    Picking& picking() { return picking_; }
    const Picking& picking() const { return picking_; }
    void SetPlatform(std::unique_ptr<IPlatform> platform);

    // Systems take part in the frame in the order added; the engine does not
    // own them.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;

    void OnComponentAttached(Component* component);
    void OnComponentRemoved(Component* component);
    void FlushRemovals();
    // Takes a component out of play for good: not live, its sequences
    // stopped, out of the frame passes, then its OnRemove (an exception from
    // it is logged). Nothing when it has already ended.
    void EndComponent(Component& c);
    void DoLoadScene(int index);
    void RunBehaviours(void (Behaviour::*hook)(), bool needStarted);
    bool Eligible(const Behaviour& b) const;

    static Engine* current_;

    Clock clock_;
    MainThreadQueue queue_;
    Random random_;
    SequenceScheduler scheduler_;
    Resources resources_;
    ComponentRegistry registry_;
    Prefs prefs_;
    Input input_;
    Screen screen_;
    Picking picking_;  // outlives the objects: colliders unregister
    std::unique_ptr<IPlatform> platform_;
    std::unique_ptr<Graphics> graphics_;  // outlives the objects: renderers unregister
    std::vector<EngineSystem*> systems_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Physics2D> physics2D_;
    std::unique_ptr<HttpClient> http_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order; null once removed
    std::vector<Component*> pendingRemovals_;
    std::vector<GameObject*> pendingDestroys_;
    std::optional<int> pendingScene_;
    int sceneIndex_ = -1;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::vector<std::string> screenshotRequests_;
    bool compactBehaviours_ = false;
};

// Short forms for the per-frame values game code reads everywhere.
namespace Time {
inline float deltaTime() {
    return Engine::Get().clock().DeltaTime();
}
inline double time() {
    return Engine::Get().clock().Time();
}
inline std::int64_t frameCount() {
    return Engine::Get().clock().FrameCount();
}
}  // namespace Time

}  // namespace eng
