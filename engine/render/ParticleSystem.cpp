/*
 * Emits particles from a circle, moves them on the CPU and hands them to the renderer as square
 * quads. OnCreate must seed the generator before Spawn draws from it, and OnEnable then resets the
 * run. Simulate ages and removes old particles before it emits new ones, through Emit(int) and
 * Spawn. Positions are stored in world or object coordinates depending on worldSpace, so bounds
 * and Emit(QuadSink&) test the same flag when reading them back.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ParticleSystem::Fields(FieldSet<ParticleSystem>& f) {
    Renderer::Fields(f);
    f.Add("playOnAwake", &ParticleSystem::playOnAwake)
        .Add("looping", &ParticleSystem::looping)
        .Add("duration", &ParticleSystem::duration)
        .Add("startLifetime", &ParticleSystem::startLifetime)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("startColor", &ParticleSystem::startColor)
        .Add("gravityModifier", &ParticleSystem::gravityModifier)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("worldSpace", &ParticleSystem::worldSpace)
        .Add("seed", &ParticleSystem::seed)
        .Add("alphaOverLifetime", &ParticleSystem::alphaOverLifetime)
        .Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Add("sprite", &ParticleSystem::sprite)
        .Add("emission", &ParticleSystem::emission)
        .Add("shape", &ParticleSystem::shape);
}

void ParticleSystem::OnCreate() {
    // FNV-1a of the object's path: the same scene gives the same particles.
    std::uint64_t h = 1469598103934665603ull;
    for (char c : gameObject().Path())
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // A seed of 0 leaves the path hash as it is; other seeds give objects with equal paths
    // different sequences.
    rng_ = h ^ (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull);
    // Xorshift never leaves a zero state, so every random number would come out as 0.
    if (rng_ == 0) rng_ = 1;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    particles_.clear();
    // Play returns early while playing_ is set, so clearing it first lets the clock and the
    // emission carry restart.
    playing_ = false;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Random01() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and
    // never reaches 1.
    return static_cast<float>((rng_ * 2685821657736338717ull) >> 40) / 16777216.0f;
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    float angle = Random01() * 2 * kPi;
    // The square root spreads particles evenly over the area: a draw of 0.25 gives r = 0.5, and
    // the inner half of the radius holds a quarter of the disc.
    float r = shape.edgeOnly ? 1.0f : std::sqrt(Random01());
    Vec2 dir{std::cos(angle), std::sin(angle)};
    Particle p;
    Vec2 local = dir * (r * shape.radius);
    if (worldSpace) {
        WorldPose pose = WorldPose::Of(transform());
        p.position = pose.Apply(local);
        // Only the rotation is applied to the direction, so the object's scale does not change the
        // launch speed.
        Vec3 d = pose.rotation.Rotate(Vec3{dir.x, dir.y, 0});
        p.velocity = Vec2{d.x, d.y} * startSpeed;
    } else {
        p.position = local;
        p.velocity = dir * startSpeed;
    }
    // The floor keeps the division by lifetime in Emit(QuadSink&) valid.
    p.lifetime = std::max(0.001f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const Vec2 gravity{0, -9.81f * gravityModifier};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing before emitting frees places under maxParticles for this same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    const float cycle = std::max(0.001f, duration);
    float t0 = time_, t1 = time_ + dt;
    if (emission.enabled) {
        for (const ParticleBurst& b : emission.bursts) {
            // Bursts fire once per cycle when the frame crosses their time.
            for (float base = std::floor(t0 / cycle) * cycle; base <= t1; base += cycle) {
                float at = base + b.time;
                // The half-open span fires a burst in one step only. With a cycle of 5 and b.time
                // 1, a step from 5.9 to 6.1 has base 5 and fires at 6.
                if (at >= t0 && at < t1 && (looping || base == 0)) Emit(b.count);
                if (!looping) break;
            }
        }
        // Without looping, the last step counts only up to the cycle's end: 4.9 to 5.1 with a
        // cycle of 5 emits for 0.1 s.
        float emitting = looping ? dt : std::max(0.0f, std::min(t1, cycle) - t0);
        emitCarry_ += emission.rateOverTime * emitting;
        int n = static_cast<int>(emitCarry_);
        // The fraction is kept for later steps: at rate 10 and dt 0.25, 2.5 emits 2 and carries
        // 0.5, then 3.0 emits 3.
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    time_ = t1;
    if (!looping && time_ >= cycle) playing_ = false;
}

Bounds ParticleSystem::bounds() const {
    WorldPose pose = WorldPose::Of(transform());
    if (particles_.empty()) return {pose.position, {}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Particle& p : particles_) {
        Vec2 c = worldSpace ? p.position : pose.Apply(p.position);
        float h = p.size;
        lo = {std::min(lo.x, c.x - h), std::min(lo.y, c.y - h)};
        hi = {std::max(hi.x, c.x + h), std::max(hi.y, c.y + h)};
    }
    return Bounds::FromMinMax({lo, pose.position.z}, {hi, pose.position.z});
}

void ParticleSystem::Emit(QuadSink& sink) {
    if (particles_.empty()) return;
    WorldPose pose = WorldPose::Of(transform());
    const Sprite* s = sprite ? sprite.get() : engine().graphics().particleSprite().get();
    const Texture* tex = s->texture().get();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Rect& px = s->rect();
    const Rect uv{px.x / tw, px.y / th, px.w / tw, px.h / th};
    // A mirrored object has a negative x scale, which would otherwise make each size negative and
    // skip the particle below.
    const float scale = std::abs(pose.scale.x);
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        float size =
            p.size * scale * (sizeOverLifetime.Empty() ? 1 : sizeOverLifetime.Evaluate(life));
        Color c = p.color;
        if (!alphaOverLifetime.Empty()) c.a *= alphaOverLifetime.Evaluate(life);
        if (size <= 0 || c.a <= 0) continue;
        Vec2 centre = worldSpace ? p.position : pose.Apply(p.position);
        // The centre is already in world space and size already includes the scale, so the quad
        // gets a pose with unit scale.
        WorldPose at{{centre, pose.position.z}, {}, {1, 1, 1}};
        sink.Add(MakeQuad(at, {-size / 2, -size / 2, size, size}, uv, tex, Color32::From(c)));
    }
}

}  // namespace eng
