/*
 * Turns changes of a component's live state into paired OnEnable and OnDisable calls, and forwards
 * Behaviour's sequence calls to the engine's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag alone does not decide liveness, since the object may be hidden, so the owner is
    // asked to work it out again.
    owner_->UpdateLive(*this);
}

void Component::SetLive(bool live) {
    if (live_ == live) return;
    // Set before the hook runs, so a nested call with the same state returns at once instead of
    // running the hook twice.
    live_ = live;
    if (live) {
        if (auto* b = dynamic_cast<Behaviour*>(this))
            b->shownFrame_ = engine().clock().FrameCount();
        OnEnable();
    } else {
        OnDisable();
    }
}

SequenceHandle Behaviour::StartSequence(Sequence sequence, std::string_view name) {
    if (!sequence.Valid()) return {};
    // The enabled flag is not tested: a disabled behaviour on an active object may still start a
    // sequence.
    if (removed() || !gameObject().activeInHierarchy()) {
        Log::Error("StartSequence: '" + std::string(name) + "' refused: '" + gameObject().Path() +
                   "' is not active");
        return {};  // the unstarted coroutine is destroyed with `sequence`
    }
    return engine().scheduler().Start(this, std::move(sequence), name);
}

void Behaviour::StopSequence(SequenceHandle handle) {
    engine().scheduler().Stop(handle);
}
void Behaviour::StopSequences(std::string_view name) {
    engine().scheduler().StopByName(this, name);
}
void Behaviour::StopAllSequences() {
    engine().scheduler().StopAll(this);
}
size_t Behaviour::RunningSequenceCount() const {
    return engine().scheduler().CountOn(this);
}

}  // namespace eng
