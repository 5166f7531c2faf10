/*
 * Drives the game frame by frame and decides when scene objects and components start, run and end.
 * Step advances the clock, drains queued work, runs fixed updates, first starts, updates,
 * sequences and late updates, then applies removals, a requested scene change and drawing.
 * inFrame_ makes the main choice: during a frame, removals, destroys and scene loads are queued,
 * outside one they happen at once. objects_ owns the objects, while behaviours_ holds raw pointers
 * that turn null on removal so that index loops stay valid. Scenes and templates are built
 * completely before CompleteCreation runs the creation hooks.
 */
#include "engine/core/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics2D.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/TemplateLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace eng {

Engine* Engine::current_ = nullptr;

namespace {

// Logs a std::exception from a hook with the object's path instead of letting it end the pass, so
// the remaining components still get their turn. The component must still have its owner, because
// the path is read after the throw.
template <class F>
void Guarded(const char* hook, const Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of a component on '" + c.gameObject().Path() +
                   "' threw: " + e.what());
    }
}

}  // namespace

// The scheduler receives clock_, which is declared before it in the class and is therefore already
// constructed. Keep that member order.
Engine::Engine(EngineDef def) : scheduler_(clock_), resources_(def.assetsDir), prefs_(def.dataDir) {
    if (current_) Log::Warning("Engine: a second engine became current");
    // Set before the services are made, so code that calls Get while they are constructed finds
    // this engine.
    current_ = this;
    random_.Seed(def.seed);
    screen_.SetSize(def.screenWidth, def.screenHeight);
    // platform_ is never left null: a missing one is replaced here and SetPlatform ignores null,
    // which lets platform() dereference it unchecked.
    platform_ = def.platform ? std::move(def.platform) : std::make_unique<RecordingPlatform>();
    prefs_.Load();
    // HTTP first: its poll is the frame's I/O.
    http_ = std::make_unique<HttpClient>();
    AddSystem(http_.get());
    audio_ = std::make_unique<AudioSystem>(*this);
    AddSystem(audio_.get());
    graphics_ = std::make_unique<Graphics>(*this);
    AddSystem(graphics_.get());
    physics2D_ = std::make_unique<Physics2D>(*this);
    AddSystem(physics2D_.get());
    RegisterEngineComponents(registry_);
}

Engine::~Engine() {
    for (EngineSystem* s : systems_)
        s->OnShutdown();
    prefs_.SaveIfDirty();
    scheduler_.StopEverything();
    behaviours_.clear();  // no pass runs again; spares each removal its look-up
    // Every component hears OnRemove while all objects still exist. By index:
    // a hook may add objects or components, which are removed in turn.
    for (size_t i = 0; i < objects_.size(); ++i) {
        // This refers to the object, not to its slot in objects_. A hook that creates objects may
        // reallocate the vector, but the object does not move.
        GameObject& object = *objects_[i];
        for (size_t k = 0; k < object.components_.size(); ++k) {
            EndComponent(*object.components_[k]);
        }
    }
    // OnRemove hooks may have started new sequences since the first stop; these end before the
    // objects are freed.
    scheduler_.StopEverything();
    objects_.clear();
    // If another engine became current in the meantime, it stays current.
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) {
        Log::Error("Engine::Get: no engine exists");
        std::terminate();
    }
    return *current_;
}

Engine* Engine::TryGet() {
    return current_;
}

void Engine::SetPlatform(std::unique_ptr<IPlatform> platform) {
    if (platform) platform_ = std::move(platform);
}

// Null and duplicates are ignored, so a system added twice still gets each callback once per
// phase.
void Engine::AddSystem(EngineSystem* system) {
    if (system && std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
        systems_.push_back(system);
    }
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

// A behaviour is due only in a frame after its shownFrame_: with shownFrame_ 7 it is skipped while
// FrameCount is 7 and runs from 8 on.
bool Engine::Eligible(const Behaviour& b) const {
    return b.live_ && b.shownFrame_ < clock_.FrameCount();
}

void Engine::RunBehaviours(void (Behaviour::*hook)(), bool needStarted) {
    // Behaviours added during the pass are not due before the next frame.
    size_t count = behaviours_.size();
    // Walks by index because a hook may append to behaviours_ and reallocate it. Slots that a hook
    // sets to null are skipped.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || (needStarted && !b->started_) || !Eligible(*b)) continue;
        Guarded("a frame hook", *b, [&] { (b->*hook)(); });
    }
}

void Engine::Step(Clock::Ticks frameTicks) {
    inFrame_ = true;
    screenshotRequests_.clear();  // the last frame's, if no backend took them
    int fixedSteps = clock_.BeginFrame(frameTicks);
    queue_.Drain();
    for (EngineSystem* s : systems_)
        s->OnFrameBegin();
    input_.BeginFrame(clock_.FrameCount());

    for (int i = 0; i < fixedSteps; ++i) {
        clock_.SetInFixedStep(true);
        // FixedUpdate comes before the systems' step, so what it changes counts in that same step.
        // It needs started_, and Start runs further down, so a new behaviour gets its first
        // FixedUpdate in a later frame than its Start.
        RunBehaviours(&Behaviour::FixedUpdate, true);
        for (EngineSystem* s : systems_)
            s->OnFixedStep();
        clock_.SetInFixedStep(false);
    }

    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !Eligible(*b)) continue;
        // Set before the call, so a Start that throws is not repeated; the behaviour still
        // receives its updates, beginning with Update in this same frame if it is still live.
        b->started_ = true;
        Guarded("Start", *b, [&] { b->Start(); });
    }
    RunBehaviours(&Behaviour::Update, true);
    // Sequences advance between the two passes, so LateUpdate sees what both Update and the
    // sequences did.
    scheduler_.Tick();
    RunBehaviours(&Behaviour::LateUpdate, true);

    FlushRemovals();
    if (pendingScene_) {
        int index = *pendingScene_;
        // Cleared before loading, so a LoadScene call from a creation hook of the new scene stays
        // pending for the next frame instead of being wiped.
        pendingScene_.reset();
        DoLoadScene(index);
    }
    for (EngineSystem* s : systems_)
        s->OnRender();
    for (EngineSystem* s : systems_)
        s->OnFrameEnd();
    // Whatever the game wrote this frame is on disk before the next one (a
    // failing disk is retried at growing intervals instead; a headless run
    // spaces its saves in real time, see Prefs::SetMinSaveSpacing).
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    prefs_.SaveIfDue(clock_.Time(), wall);
    if (platform_->quitRequested()) quitRequested_ = true;
    inFrame_ = false;
}

// A quit requested during a frame lets that frame finish and prevents the next. If it was
// requested earlier, no frame runs.
void Engine::Run(int frames, double seconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i)
        StepSeconds(seconds);
}

void Engine::SetPaused(bool paused) {
    // Asking for the state already in force does nothing, so hooks hear only real changes.
    if (clock_.Paused() == paused) return;
    clock_.SetPaused(paused);
    if (paused) input_.CancelAll();
    for (Behaviour* b : behaviours_) {
        // started_ and Eligible are not checked here: a live behaviour hears of a pause even
        // before its Start.
        if (b && b->live_) Guarded("OnPause", *b, [&] { b->OnPause(paused); });
    }
    for (EngineSystem* s : systems_)
        s->OnPause(paused);
    // Saves right away instead of waiting for the SaveIfDue call of a later frame.
    if (paused) prefs_.Save();
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    // Appending keeps objects_ in creation order, which decides the match that the name and tag
    // look-ups return first.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    if (parent) object->transform().SetParent(parent, /*keepWorldPose=*/false);
    return object;
}

// Marks the whole subtree before hiding it. SetActive(true) refuses destroyed objects, so a hook
// triggered by the hiding cannot show one again, and destroying a marked descendant does nothing
// more.
void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (Transform* c : o->transform().children())
            stack.push_back(&c->gameObject());
    }
    // Hidden at once: its sequences stop and its components go quiet.
    object->SetActive(false);
    pendingDestroys_.push_back(object);
    // Outside a frame the object is already freed when this returns, so the caller's pointer is no
    // longer valid.
    if (!inFrame_) FlushRemovals();
}

void Engine::OnComponentAttached(Component* component) {
    if (auto* b = dynamic_cast<Behaviour*>(component)) behaviours_.push_back(b);
}

void Engine::OnComponentRemoved(Component* component) {
    pendingRemovals_.push_back(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        // The slot is nulled rather than erased, because a pass may be walking the list by index;
        // FlushRemovals closes the gaps later.
        if (it != behaviours_.end()) *it = nullptr;
        compactBehaviours_ = true;
    }
    if (!inFrame_) FlushRemovals();
}

void Engine::EndComponent(Component& c) {
    if (c.removed_) return;
    c.SetLive(false);
    // Set before the hook runs, so an OnRemove that removes its own component again has no effect.
    c.removed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        scheduler_.StopAll(b);
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        if (it != behaviours_.end()) *it = nullptr;
        compactBehaviours_ = true;
    }
    Guarded("OnRemove", c, [&] { c.OnRemove(); });
}

// Handles single removed components first, then destroyed subtrees. Both kinds get OnRemove before
// their memory is released.
void Engine::FlushRemovals() {
    // Removal hooks may remove or destroy more; loop until nothing is pending.
    while (!pendingRemovals_.empty() || !pendingDestroys_.empty()) {
        // The batch is taken out first, so hooks that remove more fill a fresh list for the next
        // round instead of changing the one being walked.
        auto removals = std::move(pendingRemovals_);
        pendingRemovals_.clear();
        std::vector<GameObject*> owners;
        for (Component* c : removals) {
            Guarded("OnRemove", *c, [&] { c->OnRemove(); });
            // Owners are noted before any component is freed. One that lost two components is
            // listed twice, and its second DropRemoved finds nothing to erase.
            owners.push_back(c->owner_);
        }
        for (GameObject* o : owners)
            o->DropRemoved();

        auto destroys = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (GameObject* root : destroys) {
            std::vector<GameObject*> subtree{root};
            // The list grows while it is walked: a root with children Arm and Leg, where Arm holds
            // Hand, becomes root, Arm, Leg, Hand. Parents therefore get OnRemove before their
            // children.
            for (size_t i = 0; i < subtree.size(); ++i) {
                for (Transform* c : subtree[i]->transform().children()) {
                    subtree.push_back(&c->gameObject());
                }
            }
            for (GameObject* o : subtree) {
                for (size_t k = 0; k < o->components_.size(); ++k) {
                    EndComponent(*o->components_[k]);
                }
            }
            // Takes the root out of a surviving parent's child list before the object is freed.
            root->transform().Detach();
            // Children are detached from their parents implicitly with them.
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    }
    // The passes of Step are over by now, so indices may shift. Erasing keeps the order of the
    // remaining behaviours.
    if (compactBehaviours_) {
        std::erase(behaviours_, nullptr);
        compactBehaviours_ = false;
    }
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && !o->transform().parent()) roots.push_back(o.get());
    }
    return roots;
}

// A bare name matches at any depth, while a path starts at a root. "Hud/Bar/Fill" has its first
// slash at 3, so roots named "Hud" are asked for "Bar/Fill"; if one lacks it, the next root of
// that name is tried.
GameObject* Engine::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_) {
            if (!o->destroyed_ && o->name() == nameOrPath) return o.get();
        }
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* r : Roots()) {
        if (r->name() != first) continue;
        if (GameObject* found = r->Find(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Unlike Find, this passes over objects that are not active in the hierarchy.
GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

// Two passes, so that every OnCreate in the list has had its turn before the second pass makes
// components live. Components already created or removed, perhaps by an earlier hook, are skipped.
void Engine::CompleteCreation(const std::vector<Component*>& components) {
    for (Component* c : components) {
        if (c->created_ || c->removed_) continue;
        c->created_ = true;
        Guarded("OnCreate", *c, [&] { c->OnCreate(); });
    }
    for (Component* c : components) {
        if (!c->removed_) c->owner_->UpdateLive(*c);
    }
}

int Engine::SceneCount() const {
    auto list = Resources::ReadJsonFile(resources_.scenesDir() / "scenes.json");
    return list && list->is_array() ? static_cast<int>(list->size()) : 0;
}

// Entries that are not strings are skipped but still count: in ["Menu", 5, "Game"], "Game" has
// index 2. With duplicate names the first wins.
int Engine::SceneIndexOf(const std::string& name) const {
    auto list = Resources::ReadJsonFile(resources_.scenesDir() / "scenes.json");
    if (!list || !list->is_array()) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].is_string() && (*list)[i].get<std::string>() == name)
            return static_cast<int>(i);
    return -1;
}

void Engine::LoadScene(int index) {
    if (inFrame_) {
        // Several requests in one frame overwrite each other; only the last is loaded.
        pendingScene_ = index;
    } else {
        DoLoadScene(index);
    }
}

// Validates the list, index, name and scene file before destroying anything, so a failed load
// leaves the current scene in place.
void Engine::DoLoadScene(int index) {
    auto list = Resources::ReadJsonFile(resources_.scenesDir() / "scenes.json");
    if (!list || !list->is_array()) {
        Log::Error("Engine: LoadScene: scenes/scenes.json must be an array of scene names");
        return;
    }
    if (index < 0 || index >= static_cast<int>(list->size()) || !(*list)[index].is_string()) {
        Log::Error("Engine: LoadScene: no scene with index " + std::to_string(index));
        return;
    }
    std::string name = (*list)[index].get<std::string>();
    if (!Resources::IsSafeRelativePath(name)) {
        Log::Error("Engine: LoadScene: bad scene name '" + name + "'");
        return;
    }
    auto file = resources_.scenesDir() / (name + ".json");
    auto scene = Resources::ReadJsonFile(file);
    if (!scene) return;  // logged; the current scene stays

    for (GameObject* root : Roots()) {
        if (!root->persistent()) Destroy(root);
    }
    bool wasInFrame = inFrame_;
    // While this is off, whatever removal hooks destroy is also applied at once, so the old scene
    // is cleared before the new one is built. It is restored because Step calls this in mid-frame.
    inFrame_ = false;
    FlushRemovals();
    inFrame_ = wasInFrame;

    // Set before building, so creation hooks already read the new index.
    sceneIndex_ = index;
    TemplateLoader loader(*this);
    loader.BuildScene(*scene, "scenes/" + name + ".json");
    CompleteCreation(loader.created());
    Log::Info("Engine: loaded scene " + std::to_string(index) + " '" + name + "'");
}

GameObject* Engine::Instantiate(const std::string& templatePath, Vec3 position, Quat rotation,
                                Transform* parent) {
    auto tpl = resources_.LoadTemplate(templatePath);
    if (!tpl) return nullptr;
    TemplateLoader loader(*this);
    GameObject* root = loader.BuildTemplate(*tpl, templatePath, parent);
    if (!root) return nullptr;
    // The pose is set after parenting and before the creation hooks, so OnCreate sees the object
    // at its final place.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    CompleteCreation(loader.created());
    return root;
}

}  // namespace eng
