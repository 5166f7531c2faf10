/*
 * Plays the states of an AnimatorController by writing curve values and sprites to an object and
 * its descendants. The public controller is the one asked for, while bound_ is the one being
 * played; state_, time_ and the bindings belong to bound_, so code that uses them first restarts
 * if the two differ. Entering a state resets the time and resolves the clip's paths through Bind.
 * Each LateUpdate runs Evaluate, which takes the triggers, advances time, follows a finished state
 * to its next one and ends in Apply, which writes the pose.
 */
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Animator::Fields(FieldSet<Animator>& f) {
    f.Add("controller", &Animator::controller).Add("speed", &Animator::speed);
}

void Animator::OnCreate() {
    Restart();
}

void Animator::OnEnable() {
    Restart();
    // Posing at once keeps the object from appearing with whatever pose it had when it was
    // disabled.
    Apply();
}

void Animator::LateUpdate() {
    Evaluate(Time::deltaTime());
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    Restart();
    // While disabled, the pose is left alone; OnEnable restarts and applies it later.
    if (isActiveAndEnabled()) Apply();
}

void Animator::SetTrigger(std::string_view name) {
    if (!isActiveAndEnabled()) return;
    // A name is queued once, so setting the same trigger twice before an evaluation fires it once.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) {
        triggers_.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers_, std::string(name));
}

// Takes over a directly assigned controller first, so the name is looked up in the one being
// played. Triggers still queued are kept and tested against the new state at the next Evaluate.
bool Animator::Play(std::string_view state) {
    if (controller != bound_) Restart();
    if (!controller) return false;
    int idx = controller->FindState(state);
    if (idx < 0) return false;
    Enter(idx);
    Apply();
    return true;
}

const std::string& Animator::stateName() const {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::string kNone;
    return bound_ && state_ >= 0 ? bound_->states[state_].name : kNone;
}

void Animator::Restart() {
    bound_ = controller;
    triggers_.clear();
    state_ = -1;
    time_ = 0;
    if (bound_ && !bound_->states.empty()) Enter(bound_->defaultState);
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    Bind();
}

// Looks up each track's target once per state entry, so that Apply need not search by path every
// frame. A path that finds nothing still gets an entry with null pointers, because Apply pairs
// bindings with tracks by index.
void Animator::Bind() {
    tracks_.clear();
    sprites_.clear();
    if (!bound_ || state_ < 0) return;
    const AnimClip& clip = bound_->states[state_].clip;
    auto find = [this](const std::string& path) {
        Binding b;
        // An empty path means the animator's own object.
        b.transform = path.empty() ? &transform() : transform().Find(path);
        if (b.transform) b.renderer = b.transform->gameObject().GetComponent<SpriteRenderer>();
        return b;
    };
    for (const AnimTrack& t : clip.tracks)
        tracks_.push_back(find(t.path));
    for (const SpriteTrack& t : clip.sprites)
        sprites_.push_back(find(t.path));
}

void Animator::Evaluate(float dt) {
    // A controller assigned straight to the field takes over here.
    if (controller != bound_) Restart();
    if (!bound_ || state_ < 0) {
        triggers_.clear();
        return;
    }
    // Triggers run in the order they were set, each tested against the state the previous one led
    // to, so two can chain in one frame. Among matching transitions the first listed wins, even
    // when a "*" entry stands before one naming the current state.
    for (const std::string& trigger : triggers_) {
        const std::string& current = bound_->states[state_].name;
        auto it = std::find_if(
            bound_->transitions.begin(), bound_->transitions.end(), [&](const AnimTransition& t) {
                return t.trigger == trigger && (t.from == "*" || t.from == current);
            });
        if (it != bound_->transitions.end()) {
            Enter(bound_->FindState(it->to));
            dt = 0;  // the new state starts at its first pose
        }
    }
    triggers_.clear();
    const AnimState& st = bound_->states[state_];
    time_ += dt * speed * st.speed;
    // The time past the end carries over: a clip of length 1 that reaches 1.1 starts the next
    // state at 0.1. The carry is capped at the next clip's length, and at most one such step
    // happens per call. A looping clip never leaves through next.
    if (!st.clip.loop && time_ >= st.clip.length && !st.next.empty()) {
        float over = time_ - st.clip.length;
        Enter(bound_->FindState(st.next));
        time_ = std::min(over, bound_->states[state_].clip.length);
    }
    Apply();
}

void Animator::Apply() {
    if (!bound_ || state_ < 0) return;
    const AnimClip& clip = bound_->states[state_].clip;
    float t = time_;
    // A looping clip of length 2 at time 5 shows its pose at 1. Other clips hold their last pose
    // once time_ passes the end.
    if (clip.loop && clip.length > 0) {
        t = std::fmod(t, clip.length);
    } else {
        t = std::min(t, clip.length);
    }
    for (size_t i = 0; i < clip.tracks.size() && i < tracks_.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        Transform* tr = tracks_[i].transform;
        if (!tr) continue;
        float v = track.curve.Evaluate(t);
        // Each track drives a single axis, so the current vectors are read first and the other
        // axes keep their values, including those written by earlier tracks.
        Vec3 p = tr->localPosition();
        Vec3 s = tr->localScale();
        switch (track.property) {
            case AnimProperty::PositionX:
                p.x = v;
                tr->SetLocalPosition(p);
                break;
            case AnimProperty::PositionY:
                p.y = v;
                tr->SetLocalPosition(p);
                break;
            case AnimProperty::PositionZ:
                p.z = v;
                tr->SetLocalPosition(p);
                break;
            case AnimProperty::ScaleX:
                s.x = v;
                tr->SetLocalScale(s);
                break;
            case AnimProperty::ScaleY:
                s.y = v;
                tr->SetLocalScale(s);
                break;
            case AnimProperty::ScaleZ:
                s.z = v;
                tr->SetLocalScale(s);
                break;
            case AnimProperty::RotationZ:
                tr->SetLocalEulerZ(v);
                break;
            case AnimProperty::ColorR:
            case AnimProperty::ColorG:
            case AnimProperty::ColorB:
            case AnimProperty::ColorA: {
                SpriteRenderer* r = tracks_[i].renderer;
                if (!r) break;
                // The index is the distance from ColorR, for example 2 for ColorB, so the four
                // colour enumerators must stay consecutive and in the order of this array.
                float* c[] = {&r->color.r, &r->color.g, &r->color.b, &r->color.a};
                *c[static_cast<int>(track.property) - static_cast<int>(AnimProperty::ColorR)] = v;
                break;
            }
        }
    }
    for (size_t i = 0; i < clip.sprites.size() && i < sprites_.size(); ++i) {
        SpriteRenderer* r = sprites_[i].renderer;
        if (!r) continue;
        const auto& keys = clip.sprites[i].keys;
        // The last key at or before t; before the first key, the first.
        const SpriteKey* pick = &keys.front();
        // The scan relies on keys in ascending time. Where several share a time, the last of them
        // wins.
        for (const SpriteKey& k : keys) {
            if (k.time <= t) pick = &k;
        }
        r->sprite = pick->sprite;
    }
}

}  // namespace eng
